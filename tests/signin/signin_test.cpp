/*
 * Follows a player from the login page to the lobby or a table, and checks what is typed, sent,
 * stored and shown on the way. In most tests the server is silent and the test supplies each reply
 * as raw JSON, so the order of messages is part of what is tested. A login reply alone does not
 * move the player on: message 3 does, and leads to the announcement, the lobby or a held table.
 * Requests hands over what was sent since it was last called. Restart begins a new run on the same
 * stored data.
 */
#include <fstream>

#include "core/boot_config.h"
#include "core/page.h"
#include "core/strings.h"
#include "model/login_manager.h"
#include "platform/credentials.h"
#include "platform/settings.h"
#include "signin/input_name_page.h"
#include "support/driver_test.h"
#include "support/sign_in.h"

namespace quill {
namespace {

constexpr char kName[] = "UILoginPage.mUserNameInputField";
constexpr char kPassword[] = "UILoginPage.mPasswordInputField";
constexpr char kLogin[] = "UILoginPage.mLoginButton";
constexpr char kRegister[] = "UILoginPage.mRegisterButton";
constexpr char kBoxText[] = "UIMessageBoxPage.mContentText";
constexpr char kBoxOk[] = "UIMessageBoxPage.mSingleOkButton";
constexpr char kYes[] = "UIAnnouncementPage.mYesButton";

// Reads in binary mode, so that picture bytes arrive unchanged. A file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class SignInTest : public DriverTest {
 protected:
  // Options passed in replace the default as a whole. A test that sets its own must name the
  // scripted peer again, and one that passes empty options gets a server that answers by itself.
  Driver& StartAtLogin(DriverOptions options = {.peer = Peer::Script}) {
    Driver& game = Start(std::move(options));
    ReachLoginPage(game);
    return game;
  }
  void SubmitLogin(std::string_view name = "alice", std::string_view password = "secret1") {
    Game().Type(kName, name);
    Game().Type(kPassword, password);
    Game().Tap(kLogin);
  }
  /// Closes the message box, and gives its text.
  std::string Dismiss() {
    // The text has to be read before the tap, because closing takes the box away.
    Game().Until(kBoxText, 1);
    const std::string text = Game().Text(kBoxText);
    Game().TapWhenReady(kBoxOk);
    return text;
  }
  // Takes only the middle part of the field's name, so UserName becomes mUserNameInputField.
  void Fill(std::string_view field, std::string_view text) {
    Game().Type(fmt::format("UIRegisterPage.m{}InputField", field), text);
  }
  // A real picture from the resources, used as the body of web answers that should succeed.
  std::string Picture() { return ReadFile(Game().GetPlatform().resourceDir / "art/Avatar/0.png"); }
};

TEST_F(SignInTest, RegistrationChecksItsFormInOrderAndSignsInByItself) {
  Driver& game = StartAtLogin({});
  game.Tap("UILoginPage.mRemembermeToggle");
  game.Tap(kRegister);
  game.Wait(0.3);
  // The check code is read from the page, since the form must repeat whatever it shows.
  const std::string code = game.Text("UIRegisterPage.mCodeText");
  // Each mend clears exactly the fault just reported, so the next tap brings up the next one.
  // Blank fields come first. Some mends are wrong on purpose: the second password differs in one
  // capital, the code has a blank in front, and Budi has four letters where five are needed.
  const std::array<std::string, 3> faultsAndMends[] = {
      {"Please enter a username.", "UserName", "Budi"},
      {"Please enter a password.", "Password", "Rahasia 1"},
      {"Please enter your email address.", "Email", "b@example.org"},
      {"Please enter your phone number.", "Phone", "0812"},
      {"Please confirm your password.", "ConfirmPassword", "rahasia 1"},
      {"Please enter the check code.", "EnterTheCodeShow", " " + code},
      {"The passwords do not match.", "ConfirmPassword", "Rahasia 1"},
      {"The check code is wrong.", "EnterTheCodeShow", code},
      {"A username needs at least 5 characters.", "UserName", "BuDi7"}};
  for (const auto& [fault, field, mend] : faultsAndMends) {
    game.Tap("UIRegisterPage.mCreateButton");
    EXPECT_EQ(Dismiss(), fault);
    Fill(field, mend);
  }
  // Faults are found on the client, so nothing has been sent yet. The name was typed as BuDi7 and
  // is already in small letters.
  EXPECT_EQ(game.Requests(), Strings{});
  EXPECT_EQ(game.Text("UIRegisterPage.mUserNameInputField"), "budi7");

  game.Tap("UIRegisterPage.mCreateButton");
  game.TapWhenReady(kYes);
  game.UntilState(kStateHome);
  Strings requests = game.Requests();
  // Only the first four requests matter here: registering, signing in with the same data, agreeing
  // to the rules, and the question that follows.
  requests.resize(4);
  EXPECT_EQ(
      requests,
      (Strings{R"({"cmd":2,"body":{"account":"budi7","password":"Rahasia 1","email":"b@example.org",)"
               R"("phone":"0812","media":"android","appid":"org.example.quill","weburl":"","website":false,)"
               R"("language":1}})",
               R"({"cmd":1,"body":{"account":"budi7","password":"Rahasia 1","accesstoken":"","openid":"",)"
               R"("channel":0,"version":96,"isLoginTwice":true,"deviceToken":"","media":"android",)"
               R"("appId":"org.example.quill","language":1}})",
               R"({"cmd":66,"body":{"isRules":true}})", R"({"cmd":46,"body":{"gameid":"4"}})"}));
  // Remember me was switched off at the start, yet registering stores the password all the same.
  EXPECT_EQ(game.GetPlatform().credentials->Get("_LOGIN_PASSWORD_"), "Rahasia 1");
}

TEST_F(SignInTest, ARefusedRegistrationKeepsTheFormAndClosingEmptiesIt) {
  Driver& game = StartAtLogin();
  game.Tap(kRegister);
  game.Wait(0.3);
  Fill("UserName", "budi7");
  // The reply carries a number, which the client turns into a sentence. A refusal leaves the form
  // open and filled, so the player can change just the name.
  game.Recv(R"({"cmd":2,"body":{"result":false,"errmsg":"361"}})");
  EXPECT_EQ(Dismiss(), "That username is taken.");
  EXPECT_EQ(game.Text("UIRegisterPage.mUserNameInputField"), "budi7");
  game.Tap("UIRegisterPage.mCloseButton");
  game.Tap(kRegister);
  game.Wait(0.3);
  EXPECT_EQ(game.Text("UIRegisterPage.mUserNameInputField"), "");
}

TEST_F(SignInTest, TheFormsCanBeFilledInByKeyboardAlone) {
  Driver& game = StartAtLogin();
  const auto press = [&](std::initializer_list<Key> keys) {
    for (const Key key : keys) game.PressKey(key);
  };
  // No field is tapped first. Enter moves to the name, then to the password, and from there
  // submits the form.
  press({Key::Enter, Key{'a'}, Key::Enter, Key{'b'}, Key::Enter});
  EXPECT_TRUE(Mentions(game.Requests(), R"("account":"a","password":"b")"));

  // The request is still unanswered, so the wait page covers the form and this Enter must do
  // nothing. The next one is pressed under the message box, with the same result.
  press({Key::Enter});
  game.Recv(R"({"cmd":1,"body":{"result":false,"errmsg":"366"}})");
  press({Key::Enter});
  EXPECT_EQ(game.Requests(), Strings{}) << "the form is under another page";
  Dismiss();
  // With the box gone, the same key submits again, and both fields have kept their text.
  press({Key::Enter});
  EXPECT_TRUE(Mentions(game.Requests(), R"("account":"a","password":"b")"));

  game.Recv(R"({"cmd":1,"body":{"result":false,"errmsg":"366"}})");
  Dismiss();
  game.Tap(kRegister);
  game.Wait(0.3);
  // The first letter lands in the user name without a tap, and three Enters lead from there to the
  // email field.
  press({Key{'c'}, Key::Enter, Key::Enter, Key::Enter, Key{'d'}});
  EXPECT_EQ(game.Text("UIRegisterPage.mUserNameInputField"), "c");
  EXPECT_EQ(game.Text("UIRegisterPage.mEmailInputField"), "d");
}

TEST_F(SignInTest, CapitalsOfEveryScriptAreLowered) {
  Driver& game = StartAtLogin();
  game.Type(kName, "ÉLan ЖΣ ก้อง");
  // Letters are lowered one by one, so the capital sigma at the end of a word becomes σ and not
  // the final form ς. Thai has no capitals and stays as it is.
  EXPECT_EQ(game.Text(kName), "élan жσ ก้อง");
}

TEST_F(SignInTest, RefusalsAreShown) {
  Driver& game = StartAtLogin();
  game.Type(kName, "alice");
  // The password is still empty, so the client refuses by itself and sends nothing.
  game.Tap(kLogin);
  EXPECT_TRUE(Mentions(game.Texts(), "NOTICE"));
  EXPECT_EQ(Dismiss(), "Please enter your username and password.");
  EXPECT_EQ(game.Requests(), Strings{});

  // A known number becomes a sentence and other text is shown as it came. Both outdated replies
  // show the same message, but they differ in the link: one points to a local file and the other
  // to the web.
  const std::pair<std::string, std::string> refusals[] = {
      {R"("errmsg":"366")", "Wrong username or password."},
      {R"("errmsg":"Closed today")", "Closed today"},
      {R"("errmsg":"329","updateUrl":"file:///etc/passwd")", "out of date"},
      {R"("errmsg":"329","updateUrl":"https://example.org/new")", "out of date"}};
  for (const auto& [members, text] : refusals) {
    SubmitLogin();
    game.Recv(R"({"cmd":1,"body":{"result":false,)" + members + "}}");
    EXPECT_TRUE(Mentions({Dismiss()}, text));
    // After the box is closed no wait page may be left over either, or the next attempt would be
    // blocked.
    EXPECT_EQ(game.Pages(), Strings{});
  }
  // Just the web address was opened, and the local file was left alone.
  EXPECT_EQ(game.OpenedLinks(), Strings{"https://example.org/new"});
}

TEST_F(SignInTest, LanguageAndCredentialsSurviveARestartButNoSecretIsInAFile) {
  Driver& game = StartAtLogin();
  game.Tap("UIDropDown.mDropDownBtn");
  // Entry 1 of the list is sent as language 2, because the entries count from zero.
  game.Tap("@1");
  EXPECT_EQ(game.Text(kLogin), "เข้าสู่ระบบ");
  EXPECT_EQ(game.Requests(), Strings{R"({"cmd":102,"language":2})"});
  // The name is typed in capitals, but the request after the restart carries it in small letters.
  SignIn(game, "ALICE");

  game.Restart();
  ReachLoginPage(game);
  EXPECT_EQ(game.Text(kLogin), "เข้าสู่ระบบ");
  // The token has to arrive before the tap, since the login request carries it. Nothing is typed
  // this time: name and password come from the stored credentials.
  game.GetPlatform().push.DeliverToken("push-7");
  game.Tap(kLogin);
  EXPECT_EQ(
      game.UntilSent(1),
      R"({"cmd":1,"body":{"account":"alice","password":"secret1","accesstoken":"","openid":"","channel":0,)"
      R"("version":96,"isLoginTwice":false,"deviceToken":"push-7","media":"android",)"
      R"("appId":"org.example.quill","language":2}})");

  // Gathers the log and the files below the data directory into one text, so a single search
  // covers them both.
  std::string stored = fmt::format("{}", fmt::join(game.GetLog().Lines(), "\n"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(game.DataDir())) {
    if (entry.is_regular_file()) stored += ReadFile(entry.path());
  }
  // This name must be found first. It proves that stored data was really read, without which the
  // search for secrets would pass on an empty text.
  EXPECT_TRUE(Contains(stored, "_LOGIN_USERNAME_"));
  for (const char* secret : {"secret1", "token-1001", "push-7"})
    EXPECT_FALSE(Contains(stored, secret)) << secret;
}

TEST_F(SignInTest, WithRememberMeOffTheEarlierCredentialsStay) {
  Driver& game = StartAtLogin();
  // These stand for an earlier sign-in. With the toggle off, submitting another name must not
  // overwrite them.
  LoginManager::RememberCredentials("bob", "older1");
  game.Tap("UILoginPage.mRemembermeToggle");
  SubmitLogin();
  game.Restart();
  ReachLoginPage(game);
  EXPECT_EQ(game.Text(kName), "bob");
  EXPECT_EQ(game.GetPlatform().credentials->Get("_LOGIN_PASSWORD_"), "older1");
}

TEST_F(SignInTest, EachEditionTakesItsOwnRoad) {
  struct Edition {
    std::string appId;
    bool device;
    std::string flags;
    bool mayRegister;
    bool announces;
  };
  const std::string cashier = R"("isShowCashier":true)";
  // Neighbouring rows differ in one thing where that thing decides. Without the cashier flag the
  // first edition makes no announcement, and the live edition offers registration on the desktop
  // but not on a device.
  for (const Edition& edition :
       {Edition{"org.example.quill", true, cashier, true, true},
        Edition{"org.example.quill", true, "", true, false},
        Edition{"org.example.parlor", true, cashier + R"(,"isChips":true)", true, false},
        Edition{"org.example.live", false, cashier, true, true},
        Edition{"org.example.live", true, cashier, false, false},
        Edition{"org.example.skin11", true, cashier, false, false},
        Edition{"org.example.skin12", true, cashier, false, false}}) {
    SCOPED_TRACE(edition.appId + edition.flags);
    Driver& game =
        StartAtLogin({.peer = Peer::Script, .client = {.appId = edition.appId, .device = edition.device}});
    EXPECT_EQ(game.IsVisible(kRegister), edition.mayRegister);
    game.Recv(sign_in::LoginReply("alice", {.flags = edition.flags}));
    // This message moves the player on after the login reply. The state stays at login for as long
    // as the announcement is open, and otherwise changes to home at once.
    game.Recv(R"({"cmd":3})");
    EXPECT_EQ(game.HasPage(UGUITools::S_ANNOUNCEMENTPAGE), edition.announces);
    EXPECT_EQ(game.State(), edition.announces ? kStateLogin : kStateHome);
  }
}

TEST_F(SignInTest, APlayerWhoStillHasASeatIsLedBackToIt) {
  Driver& game = Start({.peer = Peer::Script});
  SignIn(game);
  // Nothing is asked about a seat until the reply below names one. The client then requests that
  // room by itself, with -1 as the amount to take in.
  EXPECT_EQ(game.Sent(31), Strings{});
  game.Recv(R"({"cmd":46,"body":{"isInRoom":true,"gameid":"5","roomid":"12"}})");
  EXPECT_EQ(game.Sent(31), Strings{R"({"cmd":31,"body":{"gameid":"5","roomid":"12","takeInJetton":-1}})"});
}

TEST_F(SignInTest, AHeldRoomEntryGoesStraightToItsTable) {
  Driver& game = StartAtLogin();
  game.Recv(sign_in::LoginReply("alice", {.flags = ""}));
  // The room entry arrives before message 3, so it has to be held until the sign-in is complete.
  // The table then opens directly, and request 46 is not needed.
  game.Recv(R"({"cmd":31,"body":{"result":true,"gameid":"4","roomid":"1",)"
            R"("roomInfo":{"roomId":"1","roomtype":2,"maxmember":9,"fixRoomPrivate":"{}"}}})");
  game.Recv(R"({"cmd":3})");
  EXPECT_EQ(game.State(), kStateGame);
  EXPECT_EQ(game.Sent(46), Strings{});
}

TEST_F(SignInTest, TheAnnouncementOffersAWayOutOnlyWithoutRules) {
  constexpr char kClose[] = "UIAnnouncementPage.mCloseButton";
  Driver& game = StartAtLogin();
  game.Recv(sign_in::LoginReply("alice", {}));
  game.Recv(R"({"cmd":3})");
  game.Recv(R"({"cmd":66,"body":{"result":true,"isRules":false}})");
  // Without rules the way out appears after about five seconds. It is still hidden at 4.7, and the
  // tap below allows one more second.
  game.Wait(4.7);
  EXPECT_FALSE(game.IsVisible(kClose) || game.IsVisible(kYes));
  game.TapWhenReady(kClose, 1);
  EXPECT_EQ(game.Pages(), Strings{});

  game.Recv(R"({"cmd":3})");
  // When the request fails there is nothing to read, so the page can be closed at once.
  game.Recv(R"({"cmd":66,"body":{"result":false}})");
  game.Tap(kClose);

  game.Recv(R"({"cmd":3})");
  game.Recv(R"({"cmd":66,"body":{"result":true,"isRules":true,"content":"Play fair."}})");
  // Six seconds is longer than the delay seen above, so with rules the close button is withheld
  // and not merely late.
  game.Wait(6);
  EXPECT_EQ(game.Text("UIAnnouncementPage.mContentText"), "Play fair.");
  EXPECT_FALSE(game.IsVisible(kClose));
}

TEST_F(SignInTest, TheAdvertIsAskedForOnceAndOnlyPicturesFromTheWebAreShown) {
  Driver& game = Start({.peer = Peer::Script});
  game.GetHttp().answers = {{"/ad.png", {.body = Picture()}}, {"/junk.png", {.body = "<html>"}}};
  EXPECT_EQ(game.UntilSent(83), R"({"cmd":83,"appId":"org.example.quill","webUrl":""})");
  // This is a good picture on the local disk, so only the kind of address can be the reason for
  // refusing it.
  const std::string localFile = "file://" + (game.GetPlatform().resourceDir / "art/Avatar/0.png").string();
  for (const std::string& url :
       Strings{"http://example.org/ad.png", "http://example.org/junk.png", localFile}) {
    game.Recv(R"({"cmd":83,"isShow":true,"url":")" + url + R"("})");
    // The circle is gone once loading has ended, whether it succeeded or failed, so only then does
    // the check on the picture mean anything.
    game.UntilGone("UIUrlAds.mCircle");
    EXPECT_EQ(game.IsVisible("UIUrlAds.mShowImg"), url.ends_with("/ad.png")) << url;
    game.Tap("UIUrlAds.mCloseMask");
  }
  // The web page posing as a picture and the local file each leave one line in the log.
  EXPECT_EQ(game.GetLog().Count("Could not load the picture"), 2);

  // The tap brings the link back, but the advert was already asked for in this run and is not
  // requested again.
  game.Drop();
  game.Tap(kLogin);
  game.Wait(1.5);
  EXPECT_TRUE(game.GetLink().IsConnected());
  EXPECT_EQ(game.Requests(), Strings{});
}

TEST_F(SignInTest, TheLogoOfTheLastSignInIsShownAtTheNext) {
  Driver& game = Start({.peer = Peer::Script});
  game.GetHttp().answers["/logo.png"] = {.body = Picture()};
  ReachLoginPage(game);
  // Nothing is stored on the first visit. The address comes with the login reply and is used after
  // the restart, before anyone has signed in.
  EXPECT_FALSE(game.IsVisible("UILoginPage.m_URLLogo"));
  game.Recv(sign_in::LoginReply("alice", {.flags = R"("logoUrl":"https://example.org/logo.png")"}));
  game.Restart();
  game.Until("UILoginPage.m_URLLogo");
}

TEST_F(SignInTest, AServerThatSaysNothingLeavesThePageUsable) {
  Driver& game = Start({.peer = Peer::Script});
  game.GetLink().toClient = [](std::string&) { return 0; };
  game.Wait(4);
  SubmitLogin();
  // The wait page covers the form after submitting and goes away by itself when no answer comes.
  // The final sign-in shows that the form still works.
  EXPECT_EQ(game.Pages(), Strings{std::string(UGUITools::S_WAITPAGE)});
  game.Wait(8.2);
  EXPECT_EQ(game.Pages(), Strings{});
  SignIn(game);
}

TEST_F(SignInTest, ABadAddressLookupIsRetriedAndAGoodOneServesEveryLaterVisit) {
  Driver& game = Start({.peer = Peer::Script, .useBootServer = true});
  game.GetEngine();
  // An empty override leaves the client to look the address up, which is what this test is about.
  NetworkConfig::Get().serverOverride = IPData{};
  game.GetHttp().answers["/server.dat"] = {.body = "<html>"};
  game.Wait(4);
  // Four seconds allow two failed lookups. Without a usable address no connection is attempted.
  EXPECT_EQ(game.GetLog().Count("did not answer with a server address"), 2);
  EXPECT_EQ(game.GetLink().connects, Strings{});

  // {"ip":"10.0.0.7","port":81} in Base64, backwards.
  game.GetHttp().answers["/server.dat"] = {.body = "9FDO6ICdy9GciwiI34CMuAjLwEjI6ICcpJye"};
  // The tap starts another lookup, which now finds a good answer.
  game.Tap(kLogin);
  SignIn(game);
  // Refusing connections for eight seconds makes the client give up and return to the login page.
  // There it must connect again to the address it looked up.
  game.GetLink().refusing = true;
  game.Drop();
  game.Wait(8);
  game.GetLink().refusing = false;
  game.UntilState(kStateLogin);
  game.Wait(0.5);
  EXPECT_TRUE(game.GetLink().IsConnected());
  EXPECT_EQ(game.GetLink().connects.back(), "ws://10.0.0.7:81");
}

TEST_F(SignInTest, TheBackKeyAsksAndThenQuits) {
  Driver& game = StartAtLogin();
  game.PressKey(Key::Escape);
  game.TapWhenReady("UIMessageBoxPage.mCancelButton");
  // The cancelled box is gone, so this key opens a new one. Pressed again while the box is open,
  // the same key counts as a yes.
  game.PressKey(Key::Escape);
  EXPECT_EQ(game.Text(kBoxText), "Do you want to quit the game?");
  EXPECT_FALSE(game.HasQuit());
  game.PressKey(Key::Escape);
  EXPECT_TRUE(game.HasQuit());
}

TEST_F(SignInTest, TheQuitBoxsCancelLeavesTheBoxBeneath) {
  Driver& game = StartAtLogin();
  ShowClosingBox(enMessageBoxType_OK, "NOTICE", "Beneath");
  game.PressKey(Key::Escape);
  game.TapWhenReady("UIMessageBoxPage.mCancelButton");
  // Both boxes are the same kind of page, so the text tells which one is left. Cancelling must
  // close only the upper one.
  EXPECT_EQ(game.Text(kBoxText), "Beneath");
  EXPECT_EQ(game.Pages().size(), 1);
}

TEST_F(SignInTest, TheSignalIconShowsTheOnePing) {
  Driver& game = Start({.peer = Peer::Script});
  // The values sit on both sides of a limit: 110 still counts as the best signal and 111 does not,
  // and 330 is the last value before the weakest.
  for (const auto& [roundTrip, sprite] :
       {std::pair{110, "UI/Signal4"}, {111, "UI/Signal3"}, {330, "UI/Signal2"}, {331, "UI/Signal1"}}) {
    // The time is set before the restart, because the measurement is made anew in each run.
    game.GetPinger().roundTrip = roundTrip;
    game.Restart();
    game.Wait(2);
    EXPECT_EQ(game.Get<Image>("UINetPing.mNetImage")->GetSprite().Name(), sprite);
  }
}

TEST_F(SignInTest, ANewPlayerPicksAnAvatarAndANickname) {
  Driver& game = StartAtLogin();
  game.Recv(sign_in::LoginReply("alice", {.nickname = ""}));
  UGUITools::Push<UIInputNamePage>(UGUITools::S_INPUTNAMEPAGE)->OpenInputNamePage();
  // The mark sits inside the selected item, so the name of its parent tells which avatar is
  // chosen.
  const auto selected = [&] { return game.Find("UIProfilePageItem.mMarkImage")->Parent()->Name(); };
  game.Frames(3);
  EXPECT_EQ(selected(), "Avatar1");
  game.Tap("@Avatar5");
  EXPECT_EQ(selected(), "Avatar5");
  game.Recv(R"({"cmd":35,"body":{"headicon":"5"}})");
  EXPECT_EQ(game.Get<Image>("UIInputNamePage.mHeadImage")->GetSprite().Name(), "Avatar/5");

  // Length is counted in UTF-16 units, not bytes. The two Thai letters are six bytes but still too
  // short, and six emoji of two units each plus one letter make 13, as long as the plain name
  // above them.
  const std::pair<const char*, const char*> refused[] = {{"", "enter a nickname"},
                                                         {"ไก", "at least 3"},
                                                         {"thirteenchars", "at most"},
                                                         {"🙂🙂🙂🙂🙂🙂x", "at most"}};
  for (const auto& [name, toast] : refused) {
    game.Type("UIInputNamePage.mNameInputField", name);
    game.Tap("UIInputNamePage.mSubmitButton");
    EXPECT_TRUE(Mentions(game.Texts(), toast));
    // The toast has to fade first, or the next case could match the message of the one before.
    game.Wait(1.2);
  }
  game.Type("UIInputNamePage.mNameInputField", "ACE");
  game.Tap("UIInputNamePage.mSubmitButton");
  game.Recv(R"({"cmd":37,"body":{"result":true,"nickName":"ace"}})");
  EXPECT_EQ(game.Pages(), Strings{});
  // The refused names never reached the server, and the accepted one went out in small letters.
  EXPECT_EQ(game.Requests(), (Strings{R"({"cmd":35,"body":{"headicon":"5"}})",
                                      R"({"cmd":37,"body":{"nickName":"ace"}})", R"({"cmd":92})"}));
}

}  // namespace
}  // namespace quill
