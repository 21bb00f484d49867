#pragma once

#include <list>

/// Those of a kind that are active, in the order in which they became so.
template <class T>
class Roster {
public:
    /// A member's place on a roster, which must outlive it. Joining and leaving take constant time.
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { Leave(); }

        void Join(Roster& newRoster, T& member) {
            Leave();
            roster = &newRoster;
            place = roster->members.insert(roster->members.end(), &member);
        }
        void Leave() {
            if (roster) roster->members.erase(place);
            roster = nullptr;
        }
        bool HasJoined() const { return roster != nullptr; }

    private:
        Roster* roster = nullptr;
        typename std::list<T*>::iterator place;
    };

    const std::list<T*>& Members() const { return members; }

private:
    std::list<T*> members;
};
