// The 16 x 16 drive and folder pictures, drawn pixel by pixel: at this size a
// hand-placed pixel reads better than any shape, and edges must stay hard so
// that the key colour can be swapped for the row's colour.

#include "setup/art/small_pictures.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "setup/art/pictures.h"

#include "runtime/forbidden.h"

namespace setup::art {

namespace {

using Rows = std::array<const char*, 16>;

// Turns a letter of the pixel tables into its colour. Upper and lower case are different colours:
// 'g' is a light grey but 'G' a bright green, 'k' is black but 'K' brown. A blank has no entry,
// which is why FromLayers must skip it before asking.
rt::Color PaletteColor(char c) {
  switch (c) {
    case '.':
      // A dot is a real pixel in the key colour, not a gap: in an upper layer it would wipe out
      // what lies below, where a blank leaves it alone.
      return kKeyColor;
    case 'k':
      return rt::Rgb(0, 0, 0);
    case 'w':
      return rt::Rgb(255, 255, 255);
    case 'g':
      return rt::Rgb(192, 192, 192);
    case 'd':
      return rt::Rgb(128, 128, 128);
    case 'l':
      return rt::Rgb(224, 224, 224);
    case 's':
      return rt::Rgb(160, 160, 160);
    // The chips on the later memory board; nearly black, so that they stand apart from the black
    // outline.
    case 'S':
      return rt::Rgb(56, 56, 64);
    case 'y':
      return rt::Rgb(255, 255, 0);
    case 'o':
      // The inside of the older open folder, darker than the 'y' of its flap so that the two can
      // be told apart.
      return rt::Rgb(128, 128, 0);
    case 'c':
      return rt::Rgb(0, 255, 255);
    // The lit lamp on the drives: two of these in the older look, one beside a dark 'e' in the
    // later.
    case 'G':
      return rt::Rgb(0, 255, 0);
    case 'e':
      return rt::Rgb(0, 128, 0);
    case 'n':
      return rt::Rgb(0, 120, 56);
    // The later look's folders: warm yellows with a brown outline.
    case 'F':
      // The lit edge of a later folder; 'Y' is its face, and 'O' both its shaded edge and the
      // inside of the open one.
      return rt::Rgb(255, 236, 150);
    case 'Y':
      return rt::Rgb(246, 206, 84);
    case 'O':
      return rt::Rgb(196, 150, 40);
    case 'K':
      // The same brown as the outline of the large folders in motifs.cpp.
      return rt::Rgb(112, 80, 16);
    // The disc's sheen.
    case 'u':
      return rt::Rgb(190, 232, 255);
    case 'P':
      return rt::Rgb(255, 196, 232);
    default:
      // A letter without a colour is a mistake in a table, not in the caller's name, hence
      // logic_error. It shows when the picture holding it is painted, not sooner.
      throw std::logic_error(std::string("no colour for pixel '") + c + "'");
  }
}

// Layers are painted in order; in every layer but the first a blank leaves the
// pixel below as it is.
rt::Bitmap FromLayers(std::initializer_list<Rows> layers) {
  // The first layer has to set every pixel, so this colour remains visible only if there are no
  // layers at all.
  rt::Bitmap bitmap(16, 16, kKeyColor);
  bool first = true;
  for (const Rows& rows : layers) {
    for (int y = 0; y < 16; ++y) {
      // Checked before the row is indexed, so a short row throws instead of being read past its
      // end. The check needs a real string: a table with fewer than sixteen rows would hold null
      // pointers, which strlen must not be given.
      if (std::strlen(rows[y]) != 16) throw std::logic_error("a picture row is not 16 pixels wide");
      for (int x = 0; x < 16; ++x) {
        const char c = rows[y][x];
        // Row 8 of "NFC_OPENFOLDER" shows the effect: the flap is blank in columns 0 and 1, so the
        // back's 'k' and 'o' stay, and the flap's own outline starts in column 2. In the first
        // layer a blank is not skipped and PaletteColor throws on it.
        if (c == ' ' && !first) continue;
        bitmap.SetPixel(x, y, PaletteColor(c));
      }
    }
    first = false;
  }
  return bitmap;
}

// A row of background, for the bottom layer. In an upper layer it would paint the key colour over
// the whole row.
constexpr const char* kEmpty = "................";
// A row that changes nothing, for the layers above the first. In the bottom layer it would throw.
constexpr const char* kClear = "                ";

// The older look: flat boxes with black outlines.

const Rows kFloppy = {kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      "kkkkkkkkkkkkkkkk",
                      "kggggggggggggggk",
                      "kgkkkkkkkkkkkkgk",
                      "kggggggkkggggggk",
                      "kggggggkkggggggk",
                      "kggggggggggggggk",
                      "kggggggggggggggk",
                      "kkkkkkkkkkkkkkkk",
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty};

// The same box as the floppy drive's, rows 4 to 11. A long groove and a lit lamp in columns 11 and
// 12 tell the two apart.
const Rows kHard = {kEmpty,
                    kEmpty,
                    kEmpty,
                    kEmpty,
                    "kkkkkkkkkkkkkkkk",
                    "kggggggggggggggk",
                    "kggggggggggggggk",
                    "kgddddddddddddgk",
                    "kggggggggggggggk",
                    "kggggggggggGGggk",
                    "kggggggggggggggk",
                    "kkkkkkkkkkkkkkkk",
                    kEmpty,
                    kEmpty,
                    kEmpty,
                    kEmpty};

// The drive box is squeezed into rows 2 to 8 to make room for the cable: a stem in columns 7 and 8
// that runs down to a line across the full width in row 12.
const Rows kNetwork = {kEmpty,
                       kEmpty,
                       "kkkkkkkkkkkkkkkk",
                       "kggggggggggggggk",
                       "kggggggggggggggk",
                       "kgddddddddddddgk",
                       "kggggggggggGGggk",
                       "kggggggggggggggk",
                       "kkkkkkkkkkkkkkkk",
                       ".......kk.......",
                       ".......kk.......",
                       ".......kk.......",
                       "kkkkkkkkkkkkkkkk",
                       kEmpty,
                       kEmpty,
                       kEmpty};

// The disc stands half sunk in the drive: its rows 1 to 6 end where the top edge of the box
// begins, in row 7. The black square in columns 7 and 8 is its hub.
const Rows kCdRom = {kEmpty,
                     ".....kkkkkk.....",
                     "...kkcwwwwwkk...",
                     "..kccwwwwwwwwk..",
                     "..kcwwwkkwwwwk..",
                     "..kwwwwkkwwwck..",
                     "..kwwwwwwwwcck..",
                     "kkkkkkkkkkkkkkkk",
                     "kggggggggggggggk",
                     "kgkkkkkkkkkkkkgk",
                     "kggggggggggggggk",
                     "kggggggggggGGggk",
                     "kkkkkkkkkkkkkkkk",
                     kEmpty,
                     kEmpty,
                     kEmpty};

// A single chip from above, with six pins on either long side. They sit in every other column, as
// neighbouring ones would run together into a bar, and the one white pixel is a mark in the chip's
// corner.
const Rows kRam = {kEmpty,
                   kEmpty,
                   kEmpty,
                   "...k.k.k.k.k.k..",
                   "...k.k.k.k.k.k..",
                   ".kkkkkkkkkkkkkk.",
                   ".kddddddddddddk.",
                   ".kdwddddddddddk.",
                   ".kddddddddddddk.",
                   ".kddddddddddddk.",
                   ".kkkkkkkkkkkkkk.",
                   "...k.k.k.k.k.k..",
                   "...k.k.k.k.k.k..",
                   kEmpty,
                   kEmpty,
                   kEmpty};

// One flat yellow, since nothing in it needs setting apart. Its right edge is in column 14, one
// further than that of kOpenBack.
const Rows kClosedFolder = {kEmpty,
                            kEmpty,
                            kEmpty,
                            ".kkkkk..........",
                            "kyyyyyk.........",
                            "kyyyyyykkkkkkkk.",
                            "kyyyyyyyyyyyyyk.",
                            "kyyyyyyyyyyyyyk.",
                            "kyyyyyyyyyyyyyk.",
                            "kyyyyyyyyyyyyyk.",
                            "kyyyyyyyyyyyyyk.",
                            "kyyyyyyyyyyyyyk.",
                            "kkkkkkkkkkkkkkk.",
                            kEmpty,
                            kEmpty,
                            kEmpty};

// The bottom layer of the open folder, with the closed one's tab but filled dark. It is a full
// picture of its own, so its surroundings are dots; most of its lower rows disappear under the
// flap.
const Rows kOpenBack = {kEmpty,
                        kEmpty,
                        kEmpty,
                        ".kkkkk..........",
                        "koooook.........",
                        "kooooookkkkkkk..",
                        "kooooooooooook..",
                        "kooooooooooook..",
                        "kooooooooooook..",
                        "kooooooooooook..",
                        "kooooooooooook..",
                        "kooooooooooook..",
                        "kkkkkkkkkkkkkk..",
                        kEmpty,
                        kEmpty,
                        kEmpty};

// An upper layer, hence blanks around the shape. It leans to the right: the left edge moves from
// column 3 in row 7 to column 0 in row 12, where the flap's bottom edge falls exactly on that of
// the back.
const Rows kOpenFlap = {kClear,
                        kClear,
                        kClear,
                        kClear,
                        kClear,
                        kClear,
                        kClear,
                        "   kkkkkkkkkkkkk",
                        "  kyyyyyyyyyyyk ",
                        "  kyyyyyyyyyyyk ",
                        " kyyyyyyyyyyyk  ",
                        " kyyyyyyyyyyyk  ",
                        "kkkkkkkkkkkkkk  ",
                        kClear,
                        kClear,
                        kClear};

// Goes between back and flap. It has no bottom edge because its last row, row 7, lies under the
// flap's top edge, which covers columns 3 to 15. Move the flap down and the sheet would appear cut
// off.
const Rows kSheet = {kClear,
                     kClear,
                     "     kkkkkkk    ",
                     "     kwwwwwk    ",
                     "     kwdddwk    ",
                     "     kwwwwwk    ",
                     "     kwdddwk    ",
                     "     kwwwwwk    ",
                     kClear,
                     kClear,
                     kClear,
                     kClear,
                     kClear,
                     kClear,
                     kClear,
                     kClear};

// The later look: bevelled boxes lit from the top left, shaded folders.

const Rows kFloppy95 = {kEmpty,
                        kEmpty,
                        kEmpty,
                        kEmpty,
                        "dddddddddddddddk",
                        "dwwwwwwwwwwwwwsk",
                        "dwgkkkkkkkkkkgsk",
                        "dwgwwwwwwwwwwgsk",
                        "dwggggggggggggsk",
                        "dwgggggggggddgsk",
                        "dssssssssssssssk",
                        "kkkkkkkkkkkkkkkk",
                        kEmpty,
                        kEmpty,
                        kEmpty,
                        kEmpty};

// The bevel comes from two rings: grey 'd' above and to the left against black below and to the
// right, then white against 's' inside them. The other later drives are built alike, so a changed
// edge has to be changed in those too.
const Rows kHard95 = {kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      "dddddddddddddddk",
                      "dwwwwwwwwwwwwwsk",
                      "dwggggggggggggsk",
                      "dwggggggggggeGsk",
                      "dwggggggggggggsk",
                      "dssssssssssssssk",
                      "kkkkkkkkkkkkkkkk",
                      kEmpty,
                      kEmpty,
                      kEmpty,
                      kEmpty};

// The cable is bevelled like the box: its stem is grey on the left and black on the right, and the
// line below is a grey row over a black one.
const Rows kNetwork95 = {kEmpty,
                         kEmpty,
                         "dddddddddddddddk",
                         "dwwwwwwwwwwwwwsk",
                         "dwggggggggggggsk",
                         "dwggggggggggeGsk",
                         "dssssssssssssssk",
                         "kkkkkkkkkkkkkkkk",
                         ".......dk.......",
                         ".......dk.......",
                         ".......dk.......",
                         "dddddddddddddddd",
                         "kkkkkkkkkkkkkkkk",
                         kEmpty,
                         kEmpty,
                         kEmpty};

// The disc starts in row 0, one higher than in the older look. Its hub has a hole of two dots in
// row 5, where the list's row colour shows through once the key colour is replaced.
const Rows kCdRom95 = {".....dddddd.....",
                       "...ddlluuwwdd...",
                       "..dluuwwwwwPPd..",
                       ".dluuwwwwwwwPPd.",
                       ".dlwwwwddwwwwPd.",
                       ".dwwwwd..dwwwwd.",
                       ".dwwwwwddwwwwld.",
                       "dddddddddddddddk",
                       "dwwwwwwwwwwwwwsk",
                       "dwkkkkkkkkkkkksk",
                       "dwggggggggggeGsk",
                       "dssssssssssssssk",
                       "kkkkkkkkkkkkkkkk",
                       kEmpty,
                       kEmpty,
                       kEmpty};

// Unlike the other later devices this one has a plain black outline and no bevel: a green board
// with three chips and, in row 9, a line of six yellow contacts.
const Rows kRam95 = {kEmpty,
                     kEmpty,
                     kEmpty,
                     kEmpty,
                     "kkkkkkkkkkkkkkkk",
                     "knnnnnnnnnnnnnnk",
                     "knSSSnSSSnSSSnnk",
                     "knSSSnSSSnSSSnnk",
                     "knnnnnnnnnnnnnnk",
                     "knYnYnYnYnYnYnnk",
                     "kkkkkkkkkkkkkkkk",
                     kEmpty,
                     kEmpty,
                     kEmpty,
                     kEmpty,
                     kEmpty};

// Light 'F' runs along the top and left, dark 'O' along the right and bottom. The bottom outline
// leaves out column 0, which rounds the corner, and the folder reaches row 13, one lower than the
// older one.
const Rows kClosedFolder95 = {kEmpty,
                              kEmpty,
                              kEmpty,
                              "..KKKK..........",
                              ".KFFFFK.........",
                              "KFFFFFFKKKKKKK..",
                              "KFFFFFFFFFFFFFK.",
                              "KFYYYYYYYYYYYOK.",
                              "KFYYYYYYYYYYYOK.",
                              "KFYYYYYYYYYYYOK.",
                              "KFYYYYYYYYYYYOK.",
                              "KFYYYYYYYYYYYOK.",
                              "KOOOOOOOOOOOOOK.",
                              ".KKKKKKKKKKKKKK.",
                              kEmpty,
                              kEmpty};

// Filled with the shade colour alone, since it is the inside of the folder. The right edge stays
// in column 13, so the leaning flap can stick out beyond it.
const Rows kOpenBack95 = {kEmpty,
                          kEmpty,
                          kEmpty,
                          "..KKKK..........",
                          ".KOOOOK.........",
                          "KOOOOOOKKKKKKK..",
                          "KOOOOOOOOOOOOK..",
                          "KOOOOOOOOOOOOK..",
                          "KOOOOOOOOOOOOK..",
                          "KOOOOOOOOOOOOK..",
                          "KOOOOOOOOOOOOK..",
                          "KOOOOOOOOOOOOK..",
                          "KOOOOOOOOOOOOK..",
                          "KKKKKKKKKKKKKK..",
                          kEmpty,
                          kEmpty};

// Its top edge must stay in row 7, as in kOpenFlap, because there it hides the open lower end of
// kSheet95.
const Rows kOpenFlap95 = {kClear,
                          kClear,
                          kClear,
                          kClear,
                          kClear,
                          kClear,
                          kClear,
                          "   KKKKKKKKKKKKK",
                          "   KFFFFFFFFFFK ",
                          "  KFYYYYYYYYYYK ",
                          "  KFYYYYYYYYYK  ",
                          " KFYYYYYYYYYYK  ",
                          " KYOOOOOOOOOK   ",
                          "KKKKKKKKKKKKK   ",
                          kClear,
                          kClear};

// kSheet in softer greys: the same pixels, with the outline 'd' instead of 'k' and the writing 's'
// instead of 'd'. A change of shape in one belongs in the other as well.
const Rows kSheet95 = {kClear,
                       kClear,
                       "     ddddddd    ",
                       "     dwwwwwd    ",
                       "     dwssswd    ",
                       "     dwwwwwd    ",
                       "     dwssswd    ",
                       "     dwwwwwd    ",
                       kClear,
                       kClear,
                       kClear,
                       kClear,
                       kClear,
                       kClear,
                       kClear,
                       kClear};

}  // namespace

// Compares the whole name, case included, and builds a new bitmap for every match. A new picture
// needs a branch here and its name in PictureNames; the loop there adds the "95" form by itself,
// so both looks have to exist.
std::optional<rt::Bitmap> SmallPicture(std::string_view name) {
  if (name == "NFC_FLOPPY") return FromLayers({kFloppy});
  if (name == "NFC_HARD") return FromLayers({kHard});
  if (name == "NFC_NETWORK") return FromLayers({kNetwork});
  if (name == "NFC_CDROM") return FromLayers({kCdRom});
  if (name == "NFC_RAM") return FromLayers({kRam});
  if (name == "NFC_CLOSEDFOLDER") return FromLayers({kClosedFolder});
  // Back first, flap second; the other way round the back's dots and dark fill would cover the
  // flap completely or nearly so.
  if (name == "NFC_OPENFOLDER") return FromLayers({kOpenBack, kOpenFlap});
  // The sheet lies between the two, so it hides part of the back while the flap hides its lower
  // end. That is the one difference from the open folder.
  if (name == "NFC_CURRENTFOLDER") return FromLayers({kOpenBack, kSheet, kOpenFlap});
  if (name == "NFC_FLOPPY95") return FromLayers({kFloppy95});
  if (name == "NFC_HARD95") return FromLayers({kHard95});
  if (name == "NFC_NETWORK95") return FromLayers({kNetwork95});
  if (name == "NFC_CDROM95") return FromLayers({kCdRom95});
  if (name == "NFC_RAM95") return FromLayers({kRam95});
  if (name == "NFC_CLOSEDFOLDER95") return FromLayers({kClosedFolder95});
  if (name == "NFC_OPENFOLDER95") return FromLayers({kOpenBack95, kOpenFlap95});
  // The layers of one look belong together: the later back and flap reach down to row 13, the
  // older ones to row 12, so a mixed set would not line up at the bottom.
  if (name == "NFC_CURRENTFOLDER95") return FromLayers({kOpenBack95, kSheet95, kOpenFlap95});
  // An unknown name is not an error here: Picture and DrawPicture ask this function last and throw
  // invalid_argument themselves when it comes back empty.
  return std::nullopt;
}

}  // namespace setup::art
