// The dialogue of Part I. Ardeko and Serin speak 반말 to each other; in the
// system's hall Ardeko talks to himself while the machine answers with its
// cold lines (scene messages).
#include "game/content/talk_text.h"

#include "game/content/text_limits.h"

namespace {

constexpr const char* kBlank = " ";

constexpr std::array<TalkGroup, kTalkGroups> BuildTalkTable() {
  std::array<TalkGroup, kTalkGroups> table{};
  TalkGroup& lobby = table[kTalkLobby];
  // The lobby of the Oklas Hotel: Serin briefs Ardeko.
  lobby[0] = {"데코, 왔구나. 시간이 없으니까 바로 말할게."_talk,
              "메인텀 센터 지하의 그 시스템,"_talk,
              "매크로프레임 I이 제멋대로 움직이고 있어."_talk};
  lobby[1] = {"밤마다 일어나는 정전도 사고가 아니야."_talk,
              "무장 경비들은 이제 누구 명령도 안 듣고,"_talk,
              "하층부에선 사람들이 하나둘 사라지고 있어."_talk};
  lobby[2] = {"시스템 로그를 뒤져 봤는데 누가 기록을"_talk, "지운 흔적이 있더라."_talk,
              "그런데 지운 건 사람이 아니라 시스템이었어."_talk};
  lobby[3] = {"본체는 센터 맨 아래, B70층 밑에 있어."_talk, "동력 통로를 지나야 닿을 수 있고."_talk,
              "거긴 네가 누구보다 잘 알잖아."_talk};
  lobby[4] = {"부탁이야, 데코."_talk, "센터 보안을 맡았던 게 너잖아."_talk,
              "그걸 멈출 수 있는 사람은 너뿐이야."_talk};
  lobby[5] = {"그만둔 지 벌써 3년인데..."_talk, "네가 이렇게까지 부탁하는 건 처음이네."_talk,
              "알았어. 내가 가서 끝내고 올게."_talk};
  // Why he goes up before he goes down: the one lift to B70 leaves from the top.
  lobby[6] = {"고마워. 센터까지는 택시를 타고 가."_talk, "B70으로 내려가는 직통 엘리베이터는"_talk,
              "152층 엘리베이터 홀에만 있어."_talk};
  // The gunmen's rule: a shot from a standing pose flies high and misses a
  // crouching man, a crouched one flies low; his own low shot passes under
  // them.
  lobby[7] = {"경비들은 무장했어. 서서 쏘면 몸을 숙이고,"_talk,
              "앉아서 쏘면 일어서서 맞서 쏴. 알았지?"_talk, "그리고... 꼭 살아서 돌아와."_talk};
  lobby[8] = {"걱정 마. 난 늘 돌아왔잖아."_talk, kBlank, kBlank};
  // The way out: the wallet in the room off the lobby, then the taxi stop.
  lobby[9] = {"너도 여기서 몸조심하고 있어."_talk, "다녀올게, 세린."_talk,
              "안쪽 방에 둔 지갑부터 챙기고 택시를 타자."_talk};

  table[kTalkTaxiStop][0] = {"이런... 주머니가 비었잖아."_talk, "택시비도 없이 어딜 가겠다고."_talk,
                             "지갑을 로비 안쪽 방에 두고 온 모양이군."_talk};
  // Each level's opening remark carries the hint of its new enemy.
  table[kTalkElevatorHall][0] = {"메인텀 센터 152층. 벌써 경비들이 눈치챘군."_talk,
                                 "바닥의 드론은 다가오기 전에 낮게 쏴야 해."_talk,
                                 "엘리베이터까지 뚫고 가야겠어."_talk};
  table[kTalkB70Floor][0] = {"B70층... 경보가 울려. 놈들이 눈치챘군."_talk,
                             "기어 다니는 놈은 몸을 숙이면 지나갈 거야."_talk,
                             "이 층 끝에 동력 통로가 있을 거야."_talk};
  // The system's hall: before the fight, when it answers, as it dies, and
  // when the light takes him.
  table[kTalkSystemFirst + 0][0] = {"이게 매크로프레임 I인가."_talk,
                                    "도시 전체를 움직이는 기계치고는"_talk,
                                    "생각보다 조용하군."_talk};
  table[kTalkSystemFirst + 1][0] = {"말이 통할 상대는 아니군."_talk, "좋아, 여기서 끝내 주지."_talk,
                                    kBlank};
  table[kTalkSystemFirst + 2][0] = {"한 프레임일 뿐이라고...?"_talk,
                                    "그럼 이런 게 또 있다는 말이야?"_talk, kBlank};
  table[kTalkSystemFirst + 3][0] = {"뭐지, 이 빛은...?"_talk, "몸이... 움직이지 않아!"_talk,
                                    "세린...!"_talk};
  table[kTalkPowerPassage][0] = {"매크로프레임 동력 통로다."_talk,
                                 "이 끝에 시스템의 본체가 있어."_talk, "세린, 조금만 기다려."_talk};
  return table;
}

}  // namespace

const std::array<TalkGroup, kTalkGroups> TalkTable = BuildTalkTable();

const std::array<const char*, 2> speakerNames = {"데 코"_talk, "세 린"_talk};
