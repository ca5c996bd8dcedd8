"""What all the art is drawn with: SVG elements, the palette, the house shapes and the sheet layout."""
