#include "modes/punching/looks.hpp"

#include "modes/sheep_objects.hpp"
#include "platform/base/random.hpp"

namespace qdl::punch {
namespace {

// A mole or bomb has two calm faces and then two hurt ones; a rabbit has one of each.
constexpr int facesOfMood = 2;
constexpr int facesOfMole = 2 * facesOfMood;
constexpr int facesOfBunny = 2;
constexpr int spareBunnies = 1; ///< At the start of their sequence.
constexpr int bunnies = 7;

struct Look {
    std::string_view sequence;
    int frame = 1;
};

Look drawLook(Kind kind, Random& random) {
    switch (kind) {
    case Kind::bunny: return {"bunny", facesOfBunny * (spareBunnies + random.whole(0, bunnies - 1)) + 1};
    case Kind::bomb: return {"bomb", random.upTo(facesOfMood)};
    default: return {"mole", facesOfMole * (static_cast<int>(kind) - 1) + random.upTo(facesOfMood)};
    }
}

} // namespace

void dress(Actor& target, Kind kind, Random& random) {
    const Look look = drawLook(kind, random);
    target.p.pattern = static_cast<int>(kind);
    target.p.characterType = traitsOf(kind).characterType;
    target.p.orgFrame = look.frame;
    target.setSequence(look.sequence);
    target.setFrame(look.frame);
    if (random.chance(0.5))
        target.mirror(true);
    target.alpha = 1;
}

void wince(Actor& target, Random& random) {
    const int calm = target.p.orgFrame;
    const int lastCalm = calm + calm % facesOfMood;
    target.mirror(random.chance(0.5));
    target.setFrame(target.p.characterType == characters::bunny ? calm + 1 : lastCalm + random.upTo(facesOfMood));
}

} // namespace qdl::punch
