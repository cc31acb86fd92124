#pragma once

#include "platform/Store.h"
#include "platform/System.h"

#include <map>
#include <optional>

namespace desktop {

/// A service's own document in the store: whole numbers by name, read when first asked for.
class Ledger {
public:
    using Entries = std::map<std::string, std::int64_t>;

    Ledger(std::string name, platform::Store& store, platform::System& system);

    std::optional<std::int64_t> find(const std::string& key) const;
    void set(const std::string& key, std::int64_t value);
    /// A failure is a warning; the entries stay, and go into the next save.
    void save();

private:
    Entries& entries() const;
    Entries load() const;

    std::string name;
    platform::Store& store;
    platform::System& system;
    mutable std::optional<Entries> loaded;
};

} // namespace desktop
