// The ending's pages: a teaser of Part II, the closing page, the production
// page and the thanks. Each line is padded with spaces to 49 bytes.
#include "game/content/ending_text.h"

#include "game/content/ending_layout.h"

using namespace ending_layout;

const std::array<const char*, kEndingPages* kEndingLinesPerPage> EndingLines = {
    // 0 to 4: what waits in Part II.
    kEmpty,
    Centred<"빛이 사라진 곳에서 아르데코는 눈을 떴다.">,
    kEmpty,
    Centred<"처음 보는 하늘, 처음 보는 도시.">,
    kEmpty,
    //
    kEmpty,
    Centred<"매크로프레임의 다른 프레임들은">,
    kEmpty,
    Centred<"이미 이 도시에서도 깨어나 있었다.">,
    kEmpty,
    //
    kEmpty,
    kEmpty,
    Centred<"그리고 멀리서 세린의 목소리가 들려왔다.">,
    kEmpty,
    kEmpty,
    //
    kEmpty,
    kEmpty,
    Centred<"\"데코... 내 말 들려?\"">,
    kEmpty,
    kEmpty,
    //
    kEmpty,
    Centred<"타르볼라 제2부">,
    kEmpty,
    Centred<"남겨진 프레임들">,
    kEmpty,
    // 5: production.
    // The same people as the prologue's credits, in its order.
    Centred<"기획 한도윤   시나리오 이세아">,
    Centred<"프로그래밍 정민호   그래픽 윤하람">,
    Centred<"애니메이션 서지안   음악 강태오">,
    Centred<"효과음 문가온   감독 한도윤">,
    Centred<"제작 QUORATH INTERACTIVE WORKS">,
    // 6: closing.
    Centred<"제1부를 끝까지 함께해 주셔서">,
    Centred<"고맙습니다.">,
    kEmpty,
    At<"To Be Continue...", 14>,
    kEmpty,
    // 7: thanks.
    At<" Special Thanks to...", 0>,
    At<"끝까지 기다려 준 가족들에게", 4>,
    At<"밤새 테스트를 도와준 친구들에게", 4>,
    At<"그리고 이 게임을 즐겨 준 당신에게", 4>,
    At<"진심으로 감사드립니다.", 4>,
};
