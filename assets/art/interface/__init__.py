"""What the player taps and reads: buttons, panels, titles, cards, icons and the promotions of the family."""
