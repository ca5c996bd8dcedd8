#pragma once

namespace qdl {

class Actor;
class Play;

/// Turns an actor whom a wall has stopped to one side, away from a wall there. The new way is not tested.
void AITurn(Play& play, Actor& actor);

/// With the chance `rate`, `actor` reads the steering marker under it on `layer`, and follows it unless that means
/// turning back. A marker of another kind leaves it without a facing. Returns whether it looked.
bool AICommandMove(Play& play, Actor& actor, double rate, int layer);

} // namespace qdl
