#pragma once
// The colour texts of the three colour-table backgrounds, "red/green\blue", as the
// painters lay them out in the shared colour table.

#include <array>
#include <string_view>

namespace tissage::colourtable {

struct Entry {
    int index;
    std::string_view text;
};

// The information window's frame: entry 0 fills, 1 to 21 are the rings from the outside in:
// golden browns, one dark blue ring, dark olives, pale greens.
constexpr std::array<Entry, 22> MessageBorder = {{
    {0, "220/226\\222"},  {1, "203/139\\13"},   {2, "229/156\\12"},   {3, "251/171\\12"},
    {4, "230/157\\10"},   {5, "202/137\\9"},    {6, "173/118\\8"},    {7, "144/98\\7"},
    {8, "115/78\\5"},     {9, "15/13\\61"},     {10, "33/19\\18"},    {11, "41/36\\24"},
    {12, "49/52\\30"},    {13, "56/67\\36"},    {14, "57/79\\44"},    {15, "50/84\\56"},
    {16, "54/94\\71"},    {17, "78/112\\93"},   {18, "102/131\\115"}, {19, "125/150\\136"},
    {20, "149/169\\158"}, {21, "172/187\\170"},
}};
constexpr int MessageBorderRings = 21;

// The information window's inner panel: entry 0 fills, 1 to 3 are the rings.
constexpr std::array<Entry, 4> MessagePanel = {{
    {0, "220/226\\222"},
    {1, "172/187\\179"},
    {2, "137/159\\147"},
    {3, "102/131\\115"},
}};
constexpr int MessagePanelRings = 3;

// The remark sheet: entry 0 fills (dark navy), 1 to 24 are the header bands from the top
// down: a gold line, near-black browns, a metallic rise, a fall through blues to the fill.
constexpr std::array<Entry, 25> RemarkHeader = {{
    {0, "0/16\\33"},      {1, "203/139\\13"},   {2, "33/24\\8"},      {3, "33/24\\8"},
    {4, "33/24\\8"},      {5, "8/8\\8"},        {6, "8/8\\8"},        {7, "24/24\\24"},
    {8, "57/57\\41"},     {9, "66/66\\49"},     {10, "74/74\\57"},    {11, "99/90\\74"},
    {12, "115/99\\99"},   {13, "123/132\\99"},  {14, "148/148\\115"}, {15, "165/148\\132"},
    {16, "156/148\\132"}, {17, "132/132\\140"}, {18, "90/107\\148"},  {19, "66/82\\123"},
    {20, "49/74\\107"},   {21, "24/49\\82"},    {22, "16/33\\57"},    {23, "8/24\\41"},
    {24, "0/16\\33"},
}};
constexpr int RemarkHeaderBands = 24;

// The remark sheet's footer, written from entry 52 down to 32.
constexpr std::array<Entry, 21> RemarkFooter = {{
    {52, "0/16\\33"},  {51, "8/16\\16"},  {50, "24/8\\8"},   {49, "16/24\\24"}, {48, "16/33\\33"},
    {47, "33/33\\33"}, {46, "33/33\\33"}, {45, "41/41\\33"}, {44, "49/49\\49"}, {43, "49/49\\49"},
    {42, "41/33\\49"}, {41, "33/33\\33"}, {40, "22/24\\33"}, {39, "0/16\\33"},  {38, "8/16\\16"},
    {37, "0/0\\0"},    {36, "8/8\\8"},    {35, "33/24\\8"},  {34, "57/33\\0"},  {33, "41/41\\24"},
    {32, "0/0\\0"},
}};
constexpr int RemarkFooterFirst = 32;
constexpr int RemarkFooterLast = 52;

// The remark sheet's side strips.
constexpr Entry RemarkSideStrips = {53, "181/173\\82"};

} // namespace tissage::colourtable
