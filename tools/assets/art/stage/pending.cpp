/*
 * Gives two stage drawing calls empty bodies, so they save no pictures.
 */
#include "tools/assets/art/stage/stage_art.h"
namespace assets::stage {
// Link either this or hotel.cpp's definition, never both.
void DrawHotel(const AssetContext&) {}
void DrawTaxiStop(const AssetContext&) {}
}
