// The file a stage file is written to before it takes the target's place.
// Where the file system offers it the temporary has no name while it is
// written (O_TMPFILE), so a process killed outright leaves nothing; it gets
// a hidden name beside the target only for the moment it is moved into
// place. Elsewhere it is named from the start. Either way the named file is
// locked while its writer lives, so that the next write of the same target
// can find and remove what a killed writer left, and nothing else.
#pragma once

#include <string>

namespace core {

class StageTemporary {
public:
    explicit StageTemporary(std::string target);  // nothing happens yet
    ~StageTemporary();                            // Discard()

    StageTemporary(const StageTemporary&) = delete;
    StageTemporary& operator=(const StageTemporary&) = delete;

    // Removes dead writers' leftovers of the same target, then makes the
    // temporary. Returns 0 or the errno value of the failure.
    int Create();
    bool Exists() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    // Closes the temporary and puts it in the target's place, whole or not
    // at all. Returns 0 or the errno value of the failure; after a failure
    // Discard() removes what is left.
    int MoveIntoPlace();

    // Closes and removes the temporary, if there is one.
    void Discard();

private:
    int CreateUnnamed();
    int CreateNamed();
    int LinkUnderTemporaryName(int descriptor);
    int ExchangeWithTarget();
    void Remember(std::string name);
    void ForgetName();

    std::string m_target;
    std::string m_name;     // empty while the temporary has no name
    int m_descriptor = -1;  // the open, locked temporary
    int m_signalSlot = -1;
};

// The hidden name of a temporary of `target`: "dir/.base.<pid>.<counter>",
// with only the start of "base" when the whole would not fit in a directory
// entry (a target named with 255 bytes).
std::string TemporaryName(const std::string& target, int counter);

// Removes the temporaries of `target` that no live writer holds: regular
// files of this user, named as TemporaryName() names them, not locked.
void RemoveLeftoverTemporaries(const std::string& target);

}  // namespace core
