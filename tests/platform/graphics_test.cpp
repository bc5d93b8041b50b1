#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "platform/graphics/encoded_picture.h"
#include "platform/graphics/sprite_maker.h"
#include "platform/presentation_turn.h"
#include "platform/temp_dir.h"
#include "platform/window.h"

namespace quill {
namespace {

using namespace std::string_literals;

constexpr int kSide = 120;
constexpr Vec2 kSize{kSide, kSide};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

DrawItem Item(decltype(DrawItem::paint) paint, Vec2 at, Vec2 size, float scale = 1, float radians = 0) {
  const Vec2 x = Vec2{std::cos(radians), std::sin(radians)} * scale;
  return {std::move(paint), size, {x, {-x.y, x.x}, at}, {{}, kSize}, kWhite};
}

Shape Flat(Color color, float radius = 0) { return {.top = color, .bottom = color, .radius = radius}; }

unsigned Rgb(const OffscreenWindow& window, int x, int y) {
  const Color color = window.PixelAt({static_cast<float>(x), static_cast<float>(y)});
  return std::lround(color.r * 255) << 16 | std::lround(color.g * 255) << 8 | std::lround(color.b * 255);
}

std::vector<unsigned> Pixels(const OffscreenWindow& window) {
  std::vector<unsigned> pixels;
  for (int i = 0; i < kSide * kSide; ++i) pixels.push_back(Rgb(window, i % kSide, i / kSide));
  return pixels;
}

std::unique_ptr<OffscreenWindow> Drawn(const DrawList& list) {
  auto window = OpenOffscreenWindow(kSize);
  window->Draw(list);
  return window;
}

class Graphics : public testing::Test {
 protected:
  /// Red, with a blue border of 20 pixels.
  std::filesystem::path FramePng() {
    const auto file = mFolder.Path() / "frame.png";
    EXPECT_TRUE(Drawn({Item(Flat(kBlue), {}, kSize), Item(Flat(kRed), {20, 20}, {80, 80})})->SavePng(file));
    return file;
  }

  DrawItem Label(const std::string& text, Vec2 at, float scale = 1) {
    const auto shaped = mShaper->Shape({.text = text});
    return Item(TextPaint{shaped, kWhite}, at, shaped->Size(), scale);
  }

  TempDir mFolder;
  std::unique_ptr<TextShaper> mShaper = MakeTextShaper();
};

TEST_F(Graphics, ShapesAreCrispRoundedAndShadowed) {
  const Shape shape{
      .top = kRed, .bottom = kRed, .stroke = kBlue, .strokeWidth = 2, .radius = 20, .shadow = 10};
  const auto window = Drawn({Item(Flat(kWhite), {}, kSize), Item(shape, {20.3f, 19.8f}, {80, 80})});
  EXPECT_EQ(Rgb(*window, 20, 60), 0x0000ffu);
  EXPECT_EQ(Rgb(*window, 21, 60), 0x0000ffu);
  EXPECT_EQ(Rgb(*window, 22, 60), 0xff0000u);
  EXPECT_EQ(Rgb(*window, 20, 20), 0xffffffu);
  EXPECT_LT(Rgb(*window, 60, 102), Rgb(*window, 60, 17));
  EXPECT_EQ(Rgb(*window, 60, 111), 0xffffffu);
}

TEST_F(Graphics, PicturesAreSlicedTintedClippedAndCutToSectors) {
  const auto picture = OpenPicture(FramePng());
  ASSERT_TRUE(picture);
  DrawItem item = Item(PicturePaint{picture, {10, 10, 10, 10}, 2}, {}, {120, 40});
  auto window = Drawn({item});
  EXPECT_EQ(Rgb(*window, 9, 20), 0x0000ffu);
  EXPECT_EQ(Rgb(*window, 10, 10), 0xff0000u);
  EXPECT_EQ(Rgb(*window, 110, 20), 0x0000ffu);

  item.tint = {0.4f, 1, 1, 1};
  item.clip.max.x = 100;
  item.sectorTo = 0.25f;
  window = Drawn({Item(Flat(kWhite), {}, kSize), item});
  EXPECT_EQ(Rgb(*window, 70, 15), 0x660000u);
  EXPECT_EQ(Rgb(*window, 50, 15), 0xffffffu);
  EXPECT_EQ(Rgb(*window, 70, 25), 0xffffffu);
  EXPECT_EQ(Rgb(*window, 100, 15), 0xffffffu);
}

TEST_F(Graphics, DamagedAndAbsurdPicturesAreRefused) {
  std::string bytes = (std::ostringstream() << std::ifstream(FramePng()).rdbuf()).str();
  EXPECT_EQ(Rgb(*Drawn({Item(PicturePaint{DecodePicture(bytes)}, {}, {30, 30})}), 15, 15), 0xff0000u);
  EXPECT_FALSE(DecodePicture(bytes.substr(0, 60)));
  EXPECT_FALSE(DecodePicture(bytes.replace(16, 4, "\0\1\0\0"s)));
  EXPECT_FALSE(DecodePicture("\xff\xd8\xff\xe0\0\0 not a picture"s));
  EXPECT_FALSE(OpenPicture(mFolder.Path() / "missing.png"));
}

TEST_F(Graphics, AQuarterTurnIsAsSharpAsUpright) {
  const auto upright = Drawn({Label("Quill ที่", {10, 10})});
  DrawItem item = Label("Quill ที่", {});
  item.toScreen = Affine{{-4e-8f, 1}, {-1, -4e-8f}, {kSide - 10, 10}};
  const auto turned = Drawn({item});
  ASSERT_NE(Pixels(*upright), Pixels(*Drawn({})));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) ASSERT_EQ(Rgb(*upright, x, y), Rgb(*turned, kSide - 1 - y, x));
  }
}

TEST_F(Graphics, ATurnedPresentationStandsThePictureUprightWhereInputFindsIt) {
  constexpr Vec2 kPicture{120, 60};
  const auto window = OpenOffscreenWindow(kPicture);
  window->TurnPresentation(true);
  EXPECT_EQ(window->PixelSize(), kPicture);
  window->Draw({Item(Flat(kBlue), {}, kPicture), Item(Flat(kRed), {0, 0}, {20, 10})});
  // The window is tall, and the picture's top left corner is its top right one.
  EXPECT_EQ(Rgb(*window, 55, 5), 0xff0000u);
  EXPECT_EQ(Rgb(*window, 45, 5), 0x0000ffu);
  EXPECT_EQ(Rgb(*window, 55, 25), 0x0000ffu);
  EXPECT_EQ(Rgb(*window, 5, 115), 0x0000ffu);
  EXPECT_EQ(window->PixelAt({100, 5}), kClear);

  PresentationTurn turn;
  turn.Set(true);
  const auto pointer = std::get<PointerInput>(turn.FromWindow(PointerInput{.position = {55, 5}}, kPicture));
  EXPECT_EQ(pointer.position, (Vec2{5, 5}));
  const auto wheel = std::get<WheelInput>(turn.FromWindow(WheelInput{{55, 5}, {0, 1}}, kPicture));
  EXPECT_EQ(wheel.notches, (Vec2{-1, 0}));
  window->Post(PointerInput{.position = {30, 40}});
  std::optional<Input> polled;
  while ((polled = window->Poll()) && !std::holds_alternative<PointerInput>(*polled)) continue;
  ASSERT_TRUE(polled);
  EXPECT_EQ(std::get<PointerInput>(*polled).position, (Vec2{30, 40}));

  window->TurnPresentation(false);
  EXPECT_EQ(window->PixelSize(), kPicture);
  window->Draw({Item(Flat(kRed), {0, 0}, {20, 10})});
  EXPECT_EQ(Rgb(*window, 5, 5), 0xff0000u);
  EXPECT_EQ(Rgb(*window, 100, 5), 0x000000u);
}

TEST_F(Graphics, AnyRunOfFramesEndsAsAFreshDrawingWould) {
  const PicturePaint picture{OpenPicture(FramePng())};
  DrawList list = {Item(picture, {}, kSize), Item(picture, {60, 10}, {20, 20}, 1, 0.4f),
                   Label("Ab 12", {5, 70}),
                   Item(Shape{.top = kWhite, .bottom = kBlue, .radius = 6, .shadow = 5}, {30, 30}, {30, 20}),
                   Item(Flat(kWhite), {40, 35}, {15, 50})};
  std::mt19937 random(1);
  std::uniform_real_distribution<float> share;
  const auto window = OpenOffscreenWindow(kSize);
  for (int frame = 0; frame < 200; ++frame) {
    DrawItem& item = list[random() % list.size()];
    switch (random() % 4) {
      case 0: item.toScreen.origin = Vec2{share(random), share(random)} * 90; break;
      case 1: item.toScreen = item.toScreen * Item({}, {}, {}, 0.9f + share(random) / 5).toScreen; break;
      case 2: item.tint = {1, share(random), 1, random() % 2 ? 1 : share(random)}; break;
      default: std::swap(item, list[random() % list.size()]);
    }
    DrawList shown = list;
    if (frame % 3 == 0) shown.erase(shown.begin() + random() % list.size());
    window->Draw(shown);
    if (frame % 7 == 0) {
      ASSERT_TRUE(Pixels(*window) == Pixels(*Drawn(shown))) << "frame " << frame;
    }
  }
}

/// A picture that takes as long to decode as its test wants: blue, once it is let go.
class HeldPicture final : public graphics::EncodedPicture {
 public:
  explicit HeldPicture(std::shared_future<void> release)
      : EncodedPicture(kSize), mRelease(std::move(release)) {}

  std::optional<graphics::Bitmap> Decode() const override {
    mRelease.wait();
    graphics::Bitmap bitmap(kSide, kSide);
    std::fill_n(bitmap.Row(0), kSide * kSide, 0xff0000ffu);
    return bitmap;
  }

 private:
  std::shared_future<void> mRelease;
};

/// A window that draws in time does not wait for a slow raster: it keeps what it showed, asks for another
/// frame, and shows the new picture once it is painted. Whoever looks meanwhile waits for it.
TEST_F(Graphics, AFrameInTimeKeepsTheLastPictureWhileANewOneIsPainted) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core paints each raster in its frame";
  std::promise<void> release;
  const auto held = std::make_shared<HeldPicture>(release.get_future().share());
  const auto window = Drawn({Item(Flat(kRed), {}, kSize)});
  window->DrawInTime(true);
  while (window->Poll()) continue;

  const DrawList list{Item(Flat(kWhite), {}, kSize), Item(PicturePaint{held}, {10, 10}, {50, 50}),
                      Label("Ab 12", {5, 70})};
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 3; ++frame) {
    window->Draw(list);
    const std::optional<Input> input = window->Poll();
    ASSERT_TRUE(input && std::holds_alternative<RedrawInput>(*input)) << "frame " << frame;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "a frame waited";

  release.set_value();
  EXPECT_EQ(Rgb(*window, 30, 30), 0x0000ffu);
  window->Draw(list);
  EXPECT_TRUE(Pixels(*window) == Pixels(*Drawn(list)));
}

/// An item that grows on a screen of one size is drawn from a stand-in for a frame; a window that changed its
/// size has nothing to stand in, and draws sharp at once.
TEST_F(Graphics, AResizedWindowIsSharpAtOnce) {
  const PicturePaint picture{OpenPicture(FramePng())};
  const auto list = [&](float scale) {
    return DrawList{Item(picture, {}, kSize, scale), Label("Ab 12", {5, 70}, scale),
                    Item(Flat(kWhite, 6), {30, 30}, {30, 20}, scale)};
  };
  constexpr graphics::PixelBox kScreen{0, 0, kSide, kSide};
  const struct {
    graphics::PixelBox screen;
    bool rough;
  } kCases[] = {{kScreen, true}, {{0, 0, 2 * kSide, 2 * kSide}, false}};
  for (const auto& [screen, rough] : kCases) {
    graphics::SpriteMaker maker;
    maker.Make(list(1), kScreen);
    ASSERT_FALSE(maker.IsRough());
    const auto sprites = maker.Make(list(1.6f), screen);
    EXPECT_EQ(maker.IsRough(), rough) << screen.Width();
    EXPECT_EQ(sprites.size(), 3u);
  }
}

TEST_F(Graphics, HugeAndDegenerateItemsAreSafe) {
  const auto window = Drawn({Item(Flat(kRed, 30), {0, -499'900}, {100, 500'000})});
  EXPECT_EQ(Rgb(*window, 50, 99), 0xff0000u);
  EXPECT_EQ(Rgb(*window, 50, 100), 0u);
  EXPECT_EQ(Rgb(*window, 1, 98), 0u);

  const PicturePaint sliced{OpenPicture(FramePng()), {100, 100, 100, 100}, 2};
  for (const float odd : {kNan, 0.0f, -5.0f, 1e-20f, 1e6f, 1e30f, std::numeric_limits<float>::infinity()}) {
    DrawItem tinted = Item(Flat(kRed, 3), {}, kSize);
    tinted.tint.r = tinted.sectorFrom = tinted.clip.max.x = odd;
    const auto text =
        mShaper->Shape({.text = "a b", .font = {odd, -1, odd, odd}, .wrapWidth = odd, .maxHeight = odd});
    window->Draw({tinted, Item(Shape{kRed, kBlue, kWhite, odd, odd, odd}, {}, kSize),
                  Item(sliced, {}, {odd, 9}), Item(sliced, {odd, 0}, kSize), Item(sliced, {}, kSize, odd, 1),
                  Item(sliced, {}, {odd, odd}, 1, 1), Item(TextPaint{text}, {}, {}), Label("x😀", {}, odd),
                  Item(PicturePaint{}, {}, kSize)});
  }
  window->Draw({Label(std::string(200'000, 'W'), {-500'000, 0})});
  EXPECT_NE(Pixels(*window), Pixels(*Drawn({})));
}

TEST_F(Graphics, SuitSignsTakeTheTextColourAndEmojiKeepTheirOwn) {
  const auto isColourful = [this](const std::string& text) {
    return std::ranges::any_of(Pixels(*Drawn({Label(text, {})})),
                               [](unsigned rgb) { return rgb >> 16 != (rgb & 255); });
  };
  EXPECT_FALSE(isColourful("♥♦ 12#"));
  EXPECT_TRUE(isColourful("😀"));
}

TEST_F(Graphics, LinesAndDigitsHaveOneSize) {
  const auto size = [this](const std::string& text) { return mShaper->Shape({.text = text})->Size(); };
  for (const char* text : {"", "Ag", "ที่นี่", "😀", "♠", "12"}) EXPECT_FLOAT_EQ(size(text).y, 26) << text;
  EXPECT_EQ(size("1,111"), size("8,080"));
  EXPECT_NEAR(size("Pot 1,171.7").x, size("Pot 8,080.4").x, 0.05);
  EXPECT_NEAR(size("a\n1234").x, size("1234").x, 0.01);
}

TEST_F(Graphics, ThaiWrapsBetweenWordsAndLongTextEndsInAnEllipsis) {
  const std::string first = "กรุณา";
  Paragraph paragraph{.text = first + "ตรวจสอบ"};
  paragraph.wrapWidth = mShaper->Shape(paragraph)->Size().x;
  EXPECT_EQ(mShaper->Shape(paragraph)->LineCount(), 1);
  paragraph.wrapWidth *= 0.7f;
  EXPECT_EQ(mShaper->Shape(paragraph)->IndexAt({0, 30}), first.size());

  const auto cut = mShaper->Shape({.text = "one\ntwo three four five six", .wrapWidth = 90, .maxHeight = 60});
  EXPECT_EQ(cut->LineCount(), 2);
  EXPECT_LE(cut->Size().x, 90);
}

TEST_F(Graphics, ALongWordWrapsAsAShortOneDoes) {
  std::string digits;
  while (digits.size() < 3000) digits += "0123456789";
  // Digits have one width, so every full line holds as many.
  const auto lineStart = [](const ShapedText& text, int line) {
    return text.IndexAt({0, (static_cast<float>(line) + 0.5f) * text.Caret(0).Size().y});
  };
  const auto shortOne = mShaper->Shape({.text = digits.substr(0, 300), .wrapWidth = 200});
  const std::size_t perLine = lineStart(*shortOne, 1);
  ASSERT_GT(perLine, 5u);

  const auto longOne = mShaper->Shape({.text = digits, .wrapWidth = 200});
  EXPECT_EQ(static_cast<std::size_t>(longOne->LineCount()), (digits.size() + perLine - 1) / perLine);
  for (int line = 0; line < longOne->LineCount(); ++line)
    EXPECT_EQ(lineStart(*longOne, line), line * perLine);
  EXPECT_LE(longOne->Size().x, 200);

  const auto cut = mShaper->Shape({.text = digits, .wrapWidth = 200, .maxHeight = 60});
  EXPECT_EQ(cut->LineCount(), 2);
  EXPECT_LE(cut->Size().x, 200);
}

TEST_F(Graphics, EachPieceOfALongTextKeepsTheDirectionMarksOpenBeforeIt) {
  // An override to the right-to-left order, an embedding inside it, and words enough for many pieces.
  std::string words;
  while (words.size() < 4000) words += "abc def ghi ";
  for (const std::string& opening : {"\u202e"s, "\u2067\u202e"s}) {
    SCOPED_TRACE(opening.size());
    const std::string text = opening + words;
    // Whole, and cut to two lines, the second of which ends in an ellipsis.
    for (const float height : {0.0f, 60.0f}) {
      const auto shaped = mShaper->Shape({.text = text, .wrapWidth = 200, .maxHeight = height});
      ASSERT_GT(shaped->LineCount(), height > 0 ? 1 : 20);
      const float pitch = shaped->Caret(0).Size().y;
      for (int line = 0; line < shaped->LineCount(); ++line) {
        // Every line reads from the right: its first letter stands right of its second.
        const std::size_t start = shaped->IndexAt({100, (static_cast<float>(line) + 0.5f) * pitch});
        const std::size_t letter = text.find_first_not_of(' ', std::max(start, opening.size()));
        ASSERT_LT(letter + 1, text.size());
        EXPECT_GT(shaped->Caret(letter).min.x, shaped->Caret(letter + 1).min.x) << "line " << line;
      }
    }
  }
}

TEST(Letters, ACutFallsBetweenLetters) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // five code points, one letter
  const std::string flags = "\U0001F1F9\U0001F1ED\U0001F1EE\U0001F1E9";     // two flags
  const std::string thai = "ที่";                                             // a letter and two marks
  struct Case {
    std::string text;
    std::size_t at;
    std::size_t start;
  };
  const Case cases[] = {
      {"abc", 1, 1},
      {"x" + thai + thai, 1 + 3, 1},
      {"x" + thai + thai, 1 + 9 + 6, 1 + 9},
      {"x" + family + family, 1 + family.size() + 4, 1 + family.size()},
      {"x" + family, 1 + family.size() - 4, 1},
      {flags + flags, 4, 0},
      {flags + flags, 12, 8},
      {"x" + flags + flags, 1 + 12, 1 + 8},
      {"a\r\nb", 2, 1},
      {"\xff\xfe", 1, 1},
      {"abc", 3, 3},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LetterStart(test.text, test.at), test.start) << test.text << " at " << test.at;
  }
}

/// "Welcome to the card room", word by word.
constexpr std::string_view kThaiWords[] = {"ยินดี", "ต้อนรับ", "สู่", "ห้อง", "เกม", "เล่น", "ไพ่"};

TEST(Letters, ThaiIsCutBetweenWordsOrElseBetweenSyllables) {
  std::string welcome;
  for (const std::string_view word : kThaiWords) welcome += word;
  const std::size_t second = kThaiWords[0].size();
  const std::string vowelFirst = "กขคเกม";  // no word a dictionary knows: เ belongs to the ก after it
  struct Case {
    std::string text;
    std::size_t at;
    std::size_t cut;
  };
  const Case cases[] = {
      {welcome, second + 6, second},
      {welcome, second, second},
      {"ab" + welcome, 2 + second + 3, 2 + second},
      {"เกมเกมเกม", 9 + 3, 9},
      {vowelFirst, 12, 9},
      {vowelFirst, 9, 9},
      {"กา", 3, 0},
      {"abcเก", 6, 3},
      {"ab c", 3, 3},
      {"ก abc", 4, 4},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CutBefore(test.text, test.at), test.cut) << test.text << " at " << test.at;
  }
}

TEST_F(Graphics, AThaiLineEndsInAnEllipsisAfterAWholeWord) {
  std::string welcome;
  std::set<std::size_t> ends{0};
  for (const std::string_view word : kThaiWords) ends.insert((welcome += word).size());
  const float width = mShaper->Shape({.text = welcome})->Size().x;
  for (float share = 0.3f; share < 1; share += 0.05f) {
    const auto cut = mShaper->Shape({.text = welcome + welcome, .wrapWidth = width * share, .maxHeight = 20});
    const std::size_t kept = cut->IndexAt({width * 2, 10});
    EXPECT_TRUE(ends.contains(kept)) << "the line ends at byte " << kept << " with " << share
                                     << " of the width";
  }
}

TEST_F(Graphics, TheCaretStepsOverWholeLettersAndBadBytes) {
  const auto text = mShaper->Shape({.text = "aที่\xff\0\n😀"s});
  const std::vector<std::size_t> stops = {0, 1, 10, 11, 12, 13, 17};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(text->Step(stops[i], 1), stops[std::min(i + 1, stops.size() - 1)]);
    EXPECT_EQ(text->Step(stops[i], -1), stops[i == 0 ? 0 : i - 1]);
    EXPECT_EQ(text->IndexAt(text->Caret(stops[i]).Center()), stops[i]);
  }
  EXPECT_EQ(text->Caret(999), text->Caret(17));
  EXPECT_EQ(text->Ranges(1, 17).size(), 2u);
}

}  // namespace
}  // namespace quill
