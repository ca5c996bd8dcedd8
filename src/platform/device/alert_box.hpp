#pragma once

namespace qdl {

class Stage;
class Timeline;
struct Alert;

/// Draws `alert` in front of everything until one of its buttons, named "alert.1" and so on, is pressed.
void showAlertBox(Stage& stage, Timeline& timeline, const Alert& alert);

} // namespace qdl
