/*
 * Picks a soak by name and passes it the two numbers that follow. Whatever standard exception it
 * throws is printed to stderr and becomes a failing exit code.
 */
#include "soak/Soak.h"

#include <cstdio>

int main(int count, char** arguments) try {
    const std::map<std::string, void (*)(int, int)> soaks{{"events", support::soakEvents},
                                                          {"pauses", support::soakPauses},
                                                          {"saves", support::soakSaves},
                                                          {"assets", support::soakAssets}};
    // The count includes the program name, and is tested first so that arguments[1] exists when
    // read.
    support::require(count == 4 && soaks.contains(arguments[1]),
                     "usage: zentavio_soak events|pauses|saves SEED COUNT, or assets FIRST STRIDE");
    soaks.at(arguments[1])(std::stoi(arguments[2]), std::stoi(arguments[3]));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
