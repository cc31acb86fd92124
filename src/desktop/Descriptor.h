#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace desktop {

/// An open file or folder. Programs that the game starts do not inherit it.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number{open(path.c_str(), flags | O_CLOEXEC, 0666)} {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            close(number);
    }

    bool isOpen() const { return number >= 0; }

    const int number;
};

} // namespace desktop
