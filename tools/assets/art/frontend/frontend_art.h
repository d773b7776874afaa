// The front end's pictures, one function per screen.
#pragma once

#include "tools/assets/asset_context.h"

namespace assets::frontend {

void DrawWaitImage(const AssetContext& context);       // .\common\waitmsg.stg
void DrawProloguePicture(const AssetContext& context); // .\stn001\prologue.stg
void DrawTitlePictures(const AssetContext& context);   // titlebg1, title
void DrawTopMenuPages(const AssetContext& context);    // topmenu1..3
void DrawOptionsPages(const AssetContext& context);    // submenu1..7
void DrawTalkBox(const AssetContext& context);         // .\common\talkbox.stg
void DrawEndingPicture(const AssetContext& context);   // .\stn101\end.stg

}  // namespace assets::frontend
