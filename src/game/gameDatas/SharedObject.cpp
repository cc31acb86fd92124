/*
 * Loads the saved record from the store, writes it back as JSON, and tells the player when either
 * goes wrong. `load` tries the current copy and then the previous one, and remembers whether a
 * save exists and whether a copy was forbidden. `flush` needs both to word or hold back its
 * failure message, so `load` belongs before the first `flush`. `showLossMessage` turns the result
 * of `load` into at most one dialog.
 */
#include "game/gameDatas/SharedObject.h"

#include "engine/Services.h"
#include "game/Language.h"
#include "game/gameDatas/UserDataJson.h"

namespace zentavio {
namespace {

void tell(const std::string& title, const std::string& message) {
    device().dialogs.push_back({title, message, {localized("확인", "OK")}});
}

void showFailedSaveMessage(bool hasSave) {
    const std::string retry =
        hasSave ? localized("이전 기록은 그대로이며, 다음에 다시 저장을 시도합니다.",
                            "Your last save is intact, and the game will try again as you play.")
                : localized("다음에 다시 저장을 시도합니다.", "The game will try again as you play.");
    tell(localized("저장하지 못했습니다", "Could not save"),
         localized("디스크가 가득 찼거나 저장 폴더에 쓸 수 없습니다. ",
                   "The disk may be full, or the save folder read-only. ") +
             retry);
}

} // namespace

SharedObject::Loaded SharedObject::load() {
    using platform::Store;
    Loaded loaded;
    // The previous copy is read only when the current one yields no record.
    for (const Store::Copy copy : {Store::Copy::Current, Store::Copy::Previous}) {
        const Store::Document document = store.read(NAME, copy);
        if (document.status == Store::Status::Found)
            loaded.record = userDataFromJson(document.text);
        if (loaded.record) {
            loaded.isPreviousCopy = copy == Store::Copy::Previous;
            break;
        }
        // Text that was found but does not parse also ends in the last branch and is set aside. A
        // forbidden copy stays in place, and the first such file is the one named to the player.
        if (document.status == Store::Status::Forbidden) {
            if (loaded.forbiddenFile.empty())
                loaded.forbiddenFile = document.place;
        } else if (document.status != Store::Status::Missing) {
            loaded.foundDamage = true;
            store.setAside(NAME, copy);
        }
    }
    hasSave = loaded.record.has_value();
    isForbidden = !loaded.forbiddenFile.empty();
    return loaded;
}

void SharedObject::flush() {
    // Read before `unsaved` is overwritten: in a run of failed flushes only the first finds it
    // empty and shows the message.
    const bool wasFailing = unsaved.has_value();
    unsaved = toJson(record);
    if (store.write(NAME, *unsaved)) {
        unsaved.reset();
        hasSave = true;
    } else if (!wasFailing && !isForbidden) {
        showFailedSaveMessage(hasSave);
    }
}

void SharedObject::retryFailedFlush() {
    if (unsaved && !store.write(NAME, *unsaved))
        warn("the latest progress could not be saved");
}

void showLossMessage(const SharedObject::Loaded& loaded) {
    const std::string outcome =
        loaded.isPreviousCopy
            ? localized("바로 전에 저장된 기록으로 이어서 합니다.", "You go on from the save before it.")
            : localized("새 기록으로 시작합니다.", "You start with a new record.");
    // Only the first case that holds is told, so a forbidden current copy hides damage in the
    // previous one. A first run and a normal load show nothing.
    if (!loaded.forbiddenFile.empty())
        tell(localized("저장된 기록을 열 수 없습니다", "Your save cannot be opened"),
             localized(loaded.forbiddenFile +
                           " 파일을 읽을 권한이 없습니다. 파일은 그대로 두었으며, 이번에는 아무것도 저장하지 "
                           "않습니다. 다시 읽을 수 있게 되면 다음 실행 때 그 기록을 불러옵니다. ",
                       "You have no permission to read " + loaded.forbiddenFile +
                           ". It is left as it is, and nothing is saved this time; once you may read it "
                           "again, the next start loads it. ") +
                 outcome);
    else if (loaded.foundDamage)
        tell(localized("저장된 기록을 읽을 수 없습니다", "Your save could not be read"),
             localized("읽지 못한 파일은 지우지 않고 보관했습니다. ",
                       "The file has been kept, not deleted. ") +
                 outcome);
    else if (loaded.isPreviousCopy)
        tell(localized("저장된 기록을 찾을 수 없습니다", "Your save is missing"), outcome);
}

} // namespace zentavio
