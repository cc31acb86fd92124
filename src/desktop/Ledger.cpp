/*
 * Keeps named whole numbers in memory over one JSON document. The first access loads them, from
 * the current copy or else the previous one; changes reach the store only with a save, which
 * writes all entries.
 */
#include "desktop/Ledger.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace desktop {

using nlohmann::json;
using platform::Store;

Ledger::Ledger(std::string name, Store& store, platform::System& system)
    : name{std::move(name)}, store{store}, system{system} {}

Ledger::Entries Ledger::load() const {
    for (const Store::Copy copy : {Store::Copy::Current, Store::Copy::Previous}) {
        const Store::Document document = store.read(name, copy);
        if (document.status == Store::Status::Forbidden) {
            system.warn("no permission to read " + document.place + ": it is left as it is, and not saved");
            continue;
        }
        if (document.status == Store::Status::Missing)
            continue;
        // Parsing without exceptions gives a value that is no object when the text is broken or
        // empty, so both end in the warning below.
        const json numbers = json::parse(document.text, nullptr, false);
        // Checked before converting, which would throw on a string and cut 1.5 to 1. An empty
        // object passes.
        if (numbers.is_object() &&
            std::all_of(numbers.begin(), numbers.end(), std::mem_fn(&json::is_number_integer)))
            return numbers.get<Entries>();
        system.warn("a copy of " + name + " cannot be read");
        store.setAside(name, copy);
    }
    return {};
}

Ledger::Entries& Ledger::entries() const {
    // An empty result counts as loaded too, so warnings and setting aside happen once.
    if (!loaded)
        loaded = load();
    return *loaded;
}

std::optional<std::int64_t> Ledger::find(const std::string& key) const {
    const auto entry = entries().find(key);
    return entry == entries().end() ? std::nullopt : std::optional{entry->second};
}

void Ledger::set(const std::string& key, std::int64_t value) {
    entries()[key] = value;
}

void Ledger::save() {
    // Loads first if nothing has been asked for yet, so stored entries are not lost.
    const std::string text = json(entries()).dump(2) + "\n";
    if (!store.write(name, text))
        system.warn("cannot save " + name);
}

} // namespace desktop
