#pragma once

#include "gameplay/actors/actor.hpp"
#include "platform/display/handle.hpp"

#include <map>

namespace qdl {

/// A mode's own fields for its actors: `racers_[rival].loop`. A record starts from its defaults on first use, and
/// is dropped some time after its actor has been removed.
template <class Record>
class ActorTable {
public:
    Record& operator[](Actor& actor) {
        if (const auto found = entries_.find(&actor); found != entries_.end())
            return found->second.record;
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.actor; });
        return entries_.emplace(&actor, Entry{handleOf(actor), {}}).first->second.record;
    }

private:
    struct Entry {
        Handle<Actor> actor; ///< Also keeps the address from being given to another actor.
        Record record;
    };

    std::map<const Actor*, Entry> entries_;
};

} // namespace qdl
