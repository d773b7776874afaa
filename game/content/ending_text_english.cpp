// The ending's pages in English: the teaser of Part II, the production page,
// the closing page and the thanks, padded to 49 bytes by the same rules as
// the Korean pages. "Special Thanks to..." stands as it does there; the
// closing line reads "To Be Continued..." where the Korean pages keep the
// system's own "To Be Continue...".
#include "game/content/ending_layout.h"

using namespace ending_layout;

const std::array<const char*, kEndingPages* kEndingLinesPerPage> EnglishEndingLines = {
    // 0 to 4: what waits in Part II.
    kEmpty,
    Centred<"Where the light faded, Ardeko opened his eyes.">,
    kEmpty,
    Centred<"A sky he had never seen. A city he did not know.">,
    kEmpty,
    //
    kEmpty,
    Centred<"The other frames of the Macroframe">,
    kEmpty,
    Centred<"were already awake in this city, too.">,
    kEmpty,
    //
    kEmpty,
    kEmpty,
    Centred<"Then, from far away, came Serin's voice.">,
    kEmpty,
    kEmpty,
    //
    kEmpty,
    kEmpty,
    Centred<"\"Deko... can you hear me?\"">,
    kEmpty,
    kEmpty,
    //
    kEmpty,
    Centred<"TARVOLA Part II">,
    kEmpty,
    Centred<"The Frames Left Behind">,
    kEmpty,
    // 5: production, the same people as the prologue's credits.
    Centred<"Game Design: Han Do-yun  Scenario: Lee Se-a">,
    Centred<"Programming: Jung Min-ho  Graphics: Yoon Ha-ram">,
    Centred<"Animation: Seo Ji-an  Music: Kang Tae-o">,
    Centred<"Sound Effects: Moon Ga-on  Director: Han Do-yun">,
    Centred<"Produced by QUORATH INTERACTIVE WORKS">,
    // 6: closing.
    Centred<"Thank you for seeing Part I">,
    Centred<"through to the very end.">,
    kEmpty,
    At<"To Be Continued...", 14>,
    kEmpty,
    // 7: thanks.
    At<" Special Thanks to...", 0>,
    At<"our families, who waited for us to finish,", 4>,
    At<"our friends, who tested through the night,", 4>,
    At<"and you, who enjoyed this game.", 4>,
    At<"Thank you from the bottom of our hearts.", 4>,
};
