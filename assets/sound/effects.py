"""The sound effects: the shared ones, then each game's."""

from _instruments import (at, bell, chip, chord, coin, fanfare, flick, flip, horn, knock, marimba, piano, pulse,
                          scatter, slide, tile, tone, tune)
from synth import Clip

TICK, MOVE, WIN = -18, -12, -8

# Row 0 of a sound table stands for "no sound".
SILENCE = Clip(at(0, tone(440, .02), 0))


def move(events):
    return Clip(events, MOVE)


def cue(events):
    return Clip(events, MOVE, room=25)


def win(events):
    return Clip(events, WIN, room=45)


def shower(count, seconds):
    return at(0, scatter(coin, count, seconds, 3100), .2)


SHARED = {
    "click": Clip(tone(900, .05, glide=1.2) + at(0, flick(2600), .35), TICK),
    "close": Clip(tone(620, .06) + at(.05, tone(440, .1, glide=.85)), TICK),
    "sendmail": cue(slide(900, .3, 3.5) + at(.22, tune(bell, "A5 E6", .08, .4), .3)),
}

TEXAS = {
    "all_in": cue(slide(700, .35) + scatter(chip, 14, .45, 2500) + at(.15, chord(horn, "A3 E4 A4", .7), .9)),
    "card_dealer": Clip(slide(2200, .11) + at(0, flick(3600), .6), -16),
    "card_fold": Clip(slide(2000, .26, .35) + at(.17, tone(150, .08), .15), -15),
    "card_shuffle": Clip(scatter(flick, 22, .5, 3000) + at(.52, slide(1700, .2), .7) + at(.74, knock(240), .3), -16),
    "cardtype_fullhouse": win(fanfare(bell, "F4 A4 C5", .1, "F4 A4 F5", .9)),
    "cardtype_fourofakind": win(fanfare(horn, "G4 G4 G4 G4", .11, "C4 G4 C5 E5")),
    "cardtype_straightflush": win(fanfare(bell, "D5 E5 F#5 G5 A5", .09, "D4 A4 F#5 D6", 1.3) + at(.45, shower(6, .5))),
    "cardtype_royalflush": win(fanfare(horn, "G4 C5 E5 G5 . E5", .12, "C4 G4 E5 G5", 1.6)
                               + at(.72, tune(bell, "C6 E6 G6 C7", .09, .8), .45) + at(.8, shower(12, .9))),
    "check": move(knock(170) + at(.13, knock(160), .85)),
    "chips_change": Clip(scatter(chip, 1, .05, 2900), TICK),
    "chips_moving_onto_table": move(scatter(chip, 4, .2, 2600)),
    "collect_chips": move(at(0, slide(1100, .4, .7), .9) + scatter(chip, 11, .42, 2300)),
    "flop_flip": move(flip(2800)),
    "game_bigwin": win(fanfare(bell, "C5 E5 G5 C6 G5 C6", .09, "C4 G4 E5 E6", 1.4) + at(.4, shower(14, 1))),
    "game_turn": cue(tune(bell, "E5 A5", .11, .5)),
    "game_win": win(fanfare(bell, "G4 C5 E5", .09, "C5 G5", .8)),
    "gold": cue(scatter(coin, 10, .6, 2900)),
    "player_flipping_cards": move(flip(2300) + at(.08, flip(2700), .8)),
    "player_sit": cue(at(0, knock(120), .7) + at(.04, tune(piano, "C4 G4", .09, .35))),
    "turnriver_flip": move(slide(1500, .14) + at(.08, flip(3400), 1.3)),
}

DOMINO = {
    "none": SILENCE,
    "shuffle_card": Clip(at(0, slide(800, .42), 1.2) + scatter(tile, 10, .4, 1500), -15),
    "send_card": Clip(slide(1400, .09) + at(.06, tile(1700), .5), -16),
    "trun_on": cue(tune(marimba, "G5 D6", .1, .4)),
    "add_chips": move(scatter(chip, 5, .24, 2200)),
    "check": move(knock(230) + at(.11, knock(215), .85)),
    "close": Clip(tune(marimba, "D5 G4", .055, .12), TICK),
    "click": Clip(tune(marimba, "A5", 0, .08), TICK),
    "drage_chips": Clip(chip(2350), TICK),
    "all_in": cue(scatter(chip, 13, .45, 2100) + tune(marimba, "D4 D4 D4 G4+D5", .08, .5)),
    "peep_card": Clip(slide(900, .38, 2), -17),
    "throw_card": move(slide(1200, .1) + at(.09, tile(1150)) + at(.15, tile(1300), .35)),
    "fold": Clip(slide(1300, .22, .45) + at(.14, tile(800), .35), -15),
    "win": win(fanfare(marimba, "D5 E5 G5", .09, "G4 B5", .8)),
    "big_win": win(fanfare(marimba, "G4 B4 D5 G5 E5 A5", .09, "G4 D5 B5", 1.2) + at(.45, shower(13, .9))),
    "get_chips": move(slide(900, .45, 1.6) + scatter(chip, 12, .5, 2700)),
    "flipping_cards": move(tile(1900) + at(.07, tile(1400))),
    "player_sit": cue(at(0, knock(140), .6) + at(.04, tune(marimba, "D4 A4", .09, .35))),
    "small_series": win(fanfare(marimba, "E6 D6 B5 D6", .08, "G5 G6", .7)),
    "bi_series": win(fanfare(marimba, "G3 D4 G4 B4", .13, "G4 D5") + at(.52, chord(horn, "G3 D4 B4", 1), .7)),
    "twin_series": win(fanfare(marimba, "D5 D5 . G5 G5 . A5 A5 .", .075, "D5 D6", .9)),
    "six_god": win(fanfare(marimba, "E4 G4 A4 B4 D5 E5", .1, "E5 B5") + at(.6, chord(horn, "E3 B3 G#4 E5", 1.6))
                   + at(.7, shower(9, .8))),
    "jackpot": win(tune(marimba, "G4 B4 D5 A4 C5 E5 B4 D5 F#5", .09, .4) + at(.81, chord(bell, "G4 D5 B5 G6", 1.6))
                   + at(.7, shower(20, 1.3))),
    "game_in": cue(tune(marimba, "G4 A4 D5", .1, .5)),
    "game_out": cue(tune(marimba, "D5 A4 E4", .1, .45)),
    "game_start": cue(tune(marimba, "D5 . D5 G5+B4", .07, .45)),
    "time_out": cue(tune(marimba, "B5 F5 . B5 F5", .12, .16)),
}

MACHINE = {
    "none": SILENCE,
    "game_in": cue(tune(pulse, "A4 C#5 E5 A5", .07, .3)),
    "game_out": cue(tune(pulse, "A5 E5 C#5 A4", .07, .25)),
    "game_start": cue(tone(330, .2, attack=.08, glide=2) + at(.14, tune(pulse, "E5 B5", .06, .25))),
    "game_timer": Clip(tune(pulse, "B5", 0, .1), -16),
    "close": Clip(tune(pulse, "E5 A4", .05, .09), TICK),
    "click": Clip(tune(pulse, "E5", 0, .06), TICK),
    "card_dealer": Clip(slide(2600, .09) + at(.03, tone(700, .05), .2), -16),
    "card_flipping": move(flip(3100) + at(.06, tone(990, .07, glide=1.3), .2)),
    "game_fold": Clip(tone(440, .25, glide=.55) + slide(1600, .2, .5), -15),
    "game_bet": move(tune(pulse, "B5 F#6", .05, .16) + at(0, coin(2700), .3)),
    "game_win": win(fanfare(pulse, "E5 A5 C#6", .08, "A5 E6", .6)),
    "game_win_big": win(fanfare(pulse, "A4 C#5 E5 B4 D5 F#5 E5 G#5", .075, "A4 E5 A5 C#6") + at(.5, shower(11, .9))),
    "game_lose": Clip(tune(piano, "E4 D4 B3", .15, .5), -15, room=25),
    "chips_redeem": cue(scatter(coin, 3, .24, 2400) + at(.26, knock(260), .8)),
    "chips_takeout": cue(knock(200) + at(.08, scatter(coin, 12, .6, 2600), .8)),
    "chips_fly": move(slide(1200, .3, 3) + at(.1, scatter(coin, 4, .25, 3400), .3)),
    "chips_moveto_table": Clip(scatter(coin, 8, .56, 2800) + at(0, tune(pulse, "A5 E6 " * 4, .07, .07), .5), -17, loop=.56),
    "ful_gold": win(tune(bell, "E6 B5 E6 G#6", .07, .6) + shower(7, .5)),
    "cardtype_royalflush": win(fanfare(pulse, "E5 E5 E5 A5 . E5 A5 C#6", .1, "A4 A5 E6", 1.4)
                               + at(.8, chord(horn, "A3 E4 C#5", 1.5)) + at(.8, shower(15, 1))),
    "cardtype_5ofkind": win(fanfare(pulse, "A4+A5 B4+B5 C#5+C#6 D5+D6 E5+E6", .12, "A4 E5 A5 C#6 E6", 1.4)
                            + at(.6, shower(10, .9))),
    "cardtype_4ofkind": win(fanfare(pulse, "D5 D5 D5 D5", .1, "G4 D5 B5", .9)),
    "cardtype_straightflush": win(fanfare(pulse, "E5 F#5 G#5 A5 B5", .08, "E5 G#5 E6", 1.2) + at(.4, shower(5, .5))),
    "jippy_win": win(fanfare(pulse, "A5 E5 A5 C#6 B5 F#5 B5 D6", .08, "A5 C#6 E6", 1.3)
                     + at(.64, chord(bell, "A4 E5 A6", 1.6)) + at(.5, shower(22, 1.4))),
    "jippy_loop": Clip(tune(pulse, "A4 C#5 E5 A5 B4 D5 F#5 E5", .1, .14), -17, room=20, loop=.8),
}


def clips():
    for prefix, effects in (("", SHARED), ("Texas_", TEXAS), ("domino_", DOMINO), ("sevenpoker_", MACHINE)):
        for name, clip in effects.items():
            yield prefix + name, clip
