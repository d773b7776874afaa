/*
 * Runs the front end's drawing functions one after another, handing each the same context; no
 * result comes back to the caller.
 */
#include "tools/assets/art/frontend/frontend_art.h"

#include "tools/assets/generators.h"

namespace assets {

void GenerateFrontendArt(const AssetContext& context) {
  frontend::DrawWaitImage(context);
  frontend::DrawProloguePicture(context);
  frontend::DrawTitlePictures(context);
  frontend::DrawTopMenuPages(context);
  frontend::DrawOptionsPages(context);
  frontend::DrawTalkBox(context);
  frontend::DrawEndingPicture(context);
}

}  // namespace assets
