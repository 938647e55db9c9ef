#pragma once
// Where every drawn picture is registered: bitmap resources by number and named
// pictures. The windows look them up through the PictureRegistry with these keys;
// the button pictures are files instead (see ButtonPictures.h).

namespace tissage::pictures {

// Bitmap resources, by number.
inline constexpr int MoveBarAtRest = 101;     // 183 x 28, grey bar with a dark red grille
inline constexpr int MoveBarLit = 102;        // 183 x 28, the same bar with a bright red grille
inline constexpr int SymbolError = 278;       // 32 x 32, red disc, white cross
inline constexpr int SymbolQuestion = 279;    // 32 x 32, white speech bubble, blue question mark
inline constexpr int SymbolWarning = 280;     // 31 x 34, yellow triangle, black exclamation mark
inline constexpr int SymbolInformation = 281; // 32 x 32, white speech bubble, blue letter i
inline constexpr int FrameTopLeft = 775;      // skin frame tiles, 30 x 30
inline constexpr int FrameTop = 776;
inline constexpr int FrameTopRight = 777;
inline constexpr int FrameLeft = 778;
inline constexpr int FrameFace = 779;
inline constexpr int FrameRight = 780;
inline constexpr int FrameBottomLeft = 787; // bottom band tiles, 100 x 100
inline constexpr int FrameBottom = 788;
inline constexpr int FrameBottomRight = 789;
inline constexpr int NotePageLeft = 869;   // 135 x 179
inline constexpr int NotePageMiddle = 870; // 100 x 179
inline constexpr int NotePageRight = 871;  // 148 x 179

// Pictures of the picture holder, by the name of the control that carries them.
// The display backgrounds and number strips exist for 8, 12, 16, 24 and 32 harnesses:
// "Fond8" ... "Fond32", "Indicateur8" ... "Indicateur32".
inline constexpr int HarnessCounts[] = {8, 12, 16, 24, 32};
inline constexpr char FondPrefix[] = "Fond";
inline constexpr char IndicateurPrefix[] = "Indicateur";
inline constexpr char ImageHautOngletNoir[] = "ImageHautOngletNoir";         // 2 x 29
inline constexpr char ImageBasOngletNoir[] = "ImageBasOngletNoir";           // 8 x 17
inline constexpr char ImageBasDroitOngletNoir[] = "ImageBasDroitOngletNoir"; // 8 x 17
inline constexpr char Main[] = "Main"; // 32 x 32 hand pointer, transparent outside the hand

// The windows' own pictures, named "<window>.<control>".
inline constexpr char MainBackdrop[] = "FenetreTissagePrincipale.Picture2";    // 807 x 638, keyed
inline constexpr char MainIcon[] = "FenetreTissagePrincipale.Icon";            // 48 x 48, with alpha
inline constexpr char MainPicture3[] = "FenetreTissagePrincipale.Picture3";    // 71 x 95
inline constexpr char ScreenCentre[] = "FenetreTissagePrincipale.PicTVCentre"; // 45 x 36
inline constexpr char MoveBar[] = "FenetreTissagePrincipale.BarreDeplacement"; // 182 x 26 design picture
inline constexpr char InfoButton[] = "FenetreTissagePrincipale.BoutonAide";    // 45 x 32
inline constexpr char MakerLogo[] = "FenetreTissagePrincipale.LogoVarnel";     // 81 x 45
inline constexpr char LoomPicture[] = "FenetreTissagePrincipale.ImageMetier";  // 84 x 75
inline constexpr char FrenchFlag[] = "FenetreTissagePrincipale.Drapeau1";      // 32 x 20
inline constexpr char EnglishFlag[] = "FenetreTissagePrincipale.Drapeau2";     // 32 x 20
inline constexpr char BlankCell[] = "FenetreTissagePrincipale.PicPourImage";   // 15 x 14
inline constexpr char RedCell[] = "FenetreTissagePrincipale.PicRouge";         // 15 x 14
inline constexpr char BlackCell[] = "FenetreTissagePrincipale.PicNoir";        // 15 x 14
inline constexpr char PencilPointer[] = "FenetreMessageCourt.Crayon"; // 32 x 32, tip at (0, 0), with alpha
inline constexpr char WaitPicture[] = "Attente.PicTransparente";      // 547 x 186, keyed
inline constexpr char BubblePicture[] = "BulleInfo.PicTransparente";  // 152 x 102, keyed
inline constexpr char FrenchBanner[] = "FenetreMessage.ImageMessageFrancais"; // 482 x 57
inline constexpr char EnglishBanner[] = "FenetreMessage.ImageMessageAnglais"; // 482 x 57
inline constexpr char OkPicture[] = "FenetreMessage.Picture2";                // 42 x 44
inline constexpr char AboutPicture[] = "FeuilleAPropos.Image2";               // 535 x 305

// Key colours of the shaped pictures: the colour of pixel (0, 0), outside the shape only.
inline constexpr unsigned ShapeKey = 0xff0000ffu;  // pure blue: backdrop, wait picture, bubble
inline constexpr unsigned RemarkKey = 0xffcb8b0du; // gold RGB(203,139,13): top row of ImageHautOngletNoir

} // namespace tissage::pictures
