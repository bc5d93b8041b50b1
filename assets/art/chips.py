"""Chips from above, lying, and in stacks."""

from _shapes import CHIP_COLOURS, chip, lying_chip, place, sprite, stack


def sprites():
    for colour in CHIP_COLOURS:
        yield f"Chip/{colour}", sprite(40, 40, chip(colour))
        yield f"Chip/Lying{colour}", sprite(42, 30, lying_chip(colour))
        yield f"Chip/Stack{colour}", sprite(44, 52, place(stack(colour, 5), y=10))
    piles = [("Black", 8, -4, 8), ("Blue", 5, 34, 14), ("Red", 5, -34, 18), ("Gold", 3, 6, 28)]
    yield "Chip/Pile", sprite(120, 100, *(place(stack(colour, count), x, y, shadow=True)
                                          for colour, count, x, y in piles))
