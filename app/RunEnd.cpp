/*
 * Ends a run's output with one line on out, begun with the frame count and finished by whichever
 * branch the store's state picks; error details go to err.
 */
#include "app/RunEnd.h"

#include "app/CommandLine.h"

namespace hunt {

int FinishRun(PrefsStore& store, const PlayerStorage& storage, long frames, std::ostream& out, std::ostream& err) {
    out << "hunt: stopped after " << frames << " frames";
    // Save is called just when something is pending; its failure ends the function before the
    // missing-record cases are looked at.
    if (store.hasPendingChanges() && !store.Save()) {
        out << "; the player record was not saved\n";
        err << "hunt: the player record could not be saved, so this run's progress is lost: " << store.lastError()
            << '\n';
        return kExitFailure;
    }
    if (storage.ConcretePlayerData == nullptr) {
        // Only a failed read leaves an error behind without a record: nothing else used the store.
        if (!store.lastError().empty()) {
            out << "; the player record could not be read\n";
            err << "hunt: " << store.lastError() << "; the stored record was left as it is\n";
            return kExitFailure;
        }
        out << ", before the player record was loaded; nothing saved\n";
        return kExitOk;
    }
    out << "; record saved\n";
    return kExitOk;
}

}  // namespace hunt
