#pragma once

#include "framework/ui/button.hpp"

namespace qdl {

/// The older factory, which chooses the sheet itself: the app's UI sheet, or without a suffix the common buttons.
Handle<Button> genButtonQDL2(const Context& context, const Handle<Group>& parent, SheetCell cell,
                             ButtonOptions options);

/// A whole image file as a button without effect or sound.
Handle<Button> newSimpleButton(const Handle<Group>& parent, std::string file, int width, int height);

/// An embossed line as wide as the screen, at its centre.
Handle<Text> genEmbossedText(const Context& context, const Handle<Group>& parent, std::string text, double size,
                             Align align = Align::center, Color color = {});

} // namespace qdl
