// Lines written straight onto a scene: the wallet found, and the system
// speaking during the fight in short, cold sentences.
#include "game/content/scene_messages.h"

#include "game/content/text_limits.h"

const std::array<const char*, kSceneMessageCount> sceneMessages = {
    "지갑을 찾았다. 이제 택시 승강장으로 가자."_message,
    // Before the fight.
    "침입자를 확인했습니다."_message,
    "당신에게는 이곳에 들어올 권한이 없습니다."_message,
    "지금부터 침입자를 제거합니다."_message,
    // As it dies.
    "치명적인 손상을 입었습니다."_message,
    "핵심 회로가 정지하고 있습니다."_message,
    "그러나 당신은 이기지 못했습니다."_message,
    "나는 매크로프레임의 한 프레임일 뿐입니다."_message,
    "다른 프레임들이 이미 깨어났습니다."_message,
    "타르볼라는 곧 우리의 것이 됩니다."_message,
    "당신은 다시 우리를 만나게 될 것입니다."_message,
    // The light that takes the hero.
    "마지막 명령을 실행합니다. 전송 시작."_message,
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
