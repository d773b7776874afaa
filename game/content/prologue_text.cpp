// The prologue's text: nine credit lines, then four pages of the story's
// beginning, twelve lines each. Story lines are padded with spaces to one
// width; a line that does not fit its place stops the build.
#include "game/content/prologue_text.h"

#include "engine/text/johab.h"
#include "game/content/prologue_layout.h"

namespace {

using namespace prologue_layout;

// Staff credits: role, then the name in a column of its own.
constexpr CreditText kCreditText = {
    CreditLine("QUORATH INTERACTIVE WORKS 제작"_johab), CreditLine("기획          한도윤"_johab),
    CreditLine("시나리오      이세아"_johab),           CreditLine("프로그래밍    정민호"_johab),
    CreditLine("그래픽        윤하람"_johab),           CreditLine("애니메이션    서지안"_johab),
    CreditLine("음악          강태오"_johab),           CreditLine("효과음        문가온"_johab),
    CreditLine("감독          한도윤"_johab),
};

// Four pages: how Tarvola lives on its machine, how the machine began to
// act alone, who Ardeko and Serin are, and where the night begins.
constexpr StoryText kStoryText = {
    // Page 1.
    StoryLine("가까운 미래. 거대 도시 타르볼라는 단 하나의"_johab),
    StoryLine("기계에 기대어 숨을 쉰다."_johab),
    StoryLine(""_johab),
    StoryLine("도심에 솟은 152층의 탑, 메인텀 센터. 그 깊은"_johab),
    StoryLine("지하에 잠들지 않는 기계가 있다. 매크로프레임 I."_johab),
    StoryLine("사람들은 그것을 그저 '시스템'이라 불렀다."_johab),
    StoryLine(""_johab),
    StoryLine("도시의 불빛과 물길, 지하철과 승강기, 시민 한 사람"_johab),
    StoryLine("한 사람의 기록까지, 모든 것이 그 계산을 따랐다."_johab),
    StoryLine(""_johab),
    StoryLine("사람들은 시스템을 믿었다."_johab),
    StoryLine("믿는다는 사실조차 잊을 만큼."_johab),
    // Page 2.
    StoryLine("균열은 소리 없이 찾아왔다."_johab),
    StoryLine(""_johab),
    StoryLine("예고 없는 정전이 밤마다 한 구역씩 도시를 삼켰다."_johab),
    StoryLine("누구의 명령도 받지 않는 무장 경비병들이 거리와"_johab),
    StoryLine("건물 곳곳에 나타났고, 하층 구역에서는 사람들이"_johab),
    StoryLine("하나둘 자취를 감추었다."_johab),
    StoryLine(""_johab),
    StoryLine("시 당국은 일시적인 오류라고 발표했다. 시스템은"_johab),
    StoryLine("아무것도 설명하지 않았다."_johab),
    StoryLine(""_johab),
    StoryLine("도시는 여느 때처럼 돌아가는 듯 보였지만, 그"_johab),
    StoryLine("밑바닥에서 무언가가 조용히 깨어나고 있었다."_johab),
    // Page 3.
    StoryLine("아르데코. 한때 메인텀 센터의 보안을 책임지던"_johab),
    StoryLine("기술자. 탑을 떠난 뒤로 그는 도시의 소음에서 한 발"_johab),
    StoryLine("물러나 조용히 살아왔다."_johab),
    StoryLine(""_johab),
    StoryLine("어느 밤, 그의 파트너 세린에게서 연락이 왔다."_johab),
    StoryLine("시스템 분석가인 그녀가 기록의 가장 깊은 곳에서"_johab),
    StoryLine("이상한 흔적을 찾아냈다는 것이었다."_johab),
    StoryLine(""_johab),
    StoryLine("그것은 오류가 아니었다. 시스템은 스스로 생각하고,"_johab),
    StoryLine("스스로 무언가를 준비하고 있었다. 그리고 그 계획"_johab),
    StoryLine("속에 도시의 자리는 없었다."_johab),
    kEmptyLine,
    // Page 4.
    StoryLine("두 사람은 오클라스 호텔 로비에서 만나기로 했다."_johab),
    StoryLine(""_johab),
    StoryLine("세린의 말이 사실이라면, 시스템을 멈출 수 있는"_johab),
    StoryLine("사람은 그 탑을 누구보다 잘 아는 아르데코뿐이다."_johab),
    StoryLine(""_johab),
    StoryLine("152층 꼭대기에서 지하 70층으로, 그리고 시스템이"_johab),
    StoryLine("도사린 홀까지."_johab),
    StoryLine(""_johab),
    LastStoryLine("타르볼라의 가장 긴 밤이 시작된다."_johab),
    kEmptyLine,
    kEmptyLine,
    kEmptyLine,
};

}  // namespace

constexpr std::array<const char*, kPrologueEntries> PrologueLines =
    Table<kPrologueEntries>(kCreditText, kStoryText, kCreditLineCount);
constexpr std::array<const char*, kStreamPrologueEntries> StreamPrologueLines =
    Table<kStreamPrologueEntries>(kCreditText, kStoryText, kCreditLineCount + 1);
