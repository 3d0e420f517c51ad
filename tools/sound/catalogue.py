"""Every file the tool writes: its recipe, the clip fields it serves, and how it is levelled."""
from dataclasses import dataclass

import cues
import foley
import songs

EFFECT_RATE, MUSIC_RATE = 44100, 22050


@dataclass(frozen=True)
class Clip:
    file: str
    recipe: object     # recipe(sr, rng) -> samples
    fields: str        # the clip fields bound to this file, with their managers
    loop: bool = False
    drive: float = 0.0  # saturation that lifts a sharp transient to the others' loudness

    @property
    def rate(self):
        return MUSIC_RATE if self.loop else EFFECT_RATE

    @property
    def description(self):
        return self.recipe.__doc__.split("\n")[0].strip()


CLIPS = (
    Clip("game-start.ogg", cues.game_start, "`GAME` (TitleManager)"),
    Clip("soft-tap.ogg", cues.soft_tap, "`push2` (TitleManager, ButtonPassManager)"),
    Clip("title-tune.ogg", songs.title_tune, "`song1` (TitleManager)"),
    Clip("unlock-arpeggio.ogg", cues.unlock, "`unlock` (MoveManager, ItemManager, ButtonPassManager)"),
    Clip("latch-open.ogg", foley.latch_open, "`open` (MoveManager, ButtonPassManager)",
         drive=2.5),
    Clip("last-unlock.ogg", cues.last_unlock, "`lastunlock` (MoveManager)"),
    Clip("book-page.ogg", foley.book_page, "`book_Oto` (MoveManager)"),
    Clip("door-creak.ogg", foley.door_creak, "`Gi_Oto` (MoveManager)"),
    Clip("attic-creak.ogg", foley.attic_creak, "`kisimi_Oto` (MoveManager)"),
    Clip("wood-knock.ogg", foley.wood_knock, "`Ki_Oto` (MoveManager, ItemManager)", drive=1.5),
    Clip("wood-tap.ogg", foley.wood_tap, "`ki_Oto` (ButtonPassManager)", drive=2.0),
    Clip("drawer-slide.ogg", foley.drawer_slide, "`tana_Oto` (MoveManager)", drive=1.1),
    Clip("blossom-shimmer.ogg", cues.blossom_shimmer, "`sakura_Oto` (MoveManager)"),
    Clip("sliding-door.ogg", foley.sliding_door, "`Sraido_Oto` (MoveManager)", drive=1.4),
    Clip("stone-clack.ogg", foley.stone_clack, "`isi_Oto` (MoveManager)", drive=3.0),
    Clip("comic-spring.ogg", cues.comic_spring, "`doke_Oto` (MoveManager)"),
    Clip("paper-rustle.ogg", foley.paper_rustle, "`Kami_Oto` (MoveManager, ItemManager)"),
    Clip("metal-clank.ogg", foley.metal_clank, "`Kan_Oto` (MoveManager)"),
    Clip("item-get.ogg", cues.item_get, "`ItemGet` (ItemManager), `get` (ButtonPassManager)"),
    Clip("button-press.ogg", cues.button_press, "`push1` (ItemManager, ButtonPassManager)",
         drive=2.5),
    Clip("candle-fire.ogg", foley.candle_fire, "`fire` (ButtonPassManager)"),
    Clip("small-bell.ogg", cues.small_bell, "`suzu_Oto` (ButtonPassManager)"),
    Clip("water-scoop.ogg", foley.water, "`water_Oto` (ItemManager)"),
    Clip("dull-tap.ogg", foley.dull_tap, "`Oto` (TapResponse: a tap that changes nothing)", drive=1.5),
    Clip("bgm-house.ogg", songs.bgm_house, "music object `BGM` (before the blossoms)", loop=True),
    Clip("bgm-blossom.ogg", songs.bgm_blossom,
         "music object `BGM3`, also the `Sakurabgm` source (after the blossoms)", loop=True),
)


def readme(clips):
    rows = "\n".join(f"| `{c.file}` | {c.fields} | {c.description} |" for c in clips)
    return f"""# Sounds

Every clip and both music loops are synthesised by `tools/sound/make-sounds`; nothing here is
recorded or taken from elsewhere. Effects are mono 44.1 kHz, the loops mono 22.05 kHz and
seamless (their end runs straight into their start). Levels: peaks at most -3 dBFS, effects
matched by loudness.

| File | Clip field(s) | Sound |
|---|---|---|
{rows}

Regenerate (Python 3 and `oggenc` from vorbis-tools; the output is the same on every run):

```sh
tools/sound/make-sounds            # every file, and this README
tools/sound/make-sounds unlock     # only the files whose name starts with "unlock"
```
"""
