"""The fairground: the machines, prizes, stalls, rides and lights of the four prize games."""
