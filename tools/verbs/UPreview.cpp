#include "UPreview.h"

#include <cstdio>
#include <memory>

#include "Application.h"
#include "DescriptionLanguage.h"
#include "Dialogs.h"
#include "DisplayScale.h"
#include "FMain.h"
#include "FileSystem.h"
#include "UMediumDescription.h"
#include "UPreviewPlatform.h"
#include "UResourceStrings.h"
#include "UScreenshot.h"
#include "UScreenshotDisplay.h"
#include "UToolOutput.h"

namespace {

void PrintLine(std::FILE* Stream, const std::string& Text) {
  std::fprintf(Stream, "%s\n", Text.c_str());
  std::fflush(Stream);
}

// The menu window; with a simulating platform, an entry for either family of Windows
// that the launcher would ask about says what would happen on each instead of asking.
class TPreviewForm : public TFormMain {
 public:
  explicit TPreviewForm(TMediumPlatform& Platform)
      : TFormMain(Platform), Simulation(dynamic_cast<TSimulatingPlatform*>(&Platform)) {}
  TPreviewForm(TSimulatingPlatform& Platform, std::unique_ptr<TMainFormInfo> Loaded)
      : TFormMain(Platform, std::move(Loaded)), Simulation(&Platform) {}

  void ExecuteByPlatform(const std::string& FileName, const std::string& FileNameNT) override {
    if (!Simulation || ProgramWithoutAsking(FileName, FileNameNT))
      return TFormMain::ExecuteByPlatform(FileName, FileNameNT);
    ShowMessage("Would ask for the OS family, then\n" + ForFamily("Windows 95/98", FileName) +
                "\n" + ForFamily("Windows NT", FileNameNT));
  }

 private:
  TSimulatingPlatform* Simulation;  // null when the menu really acts

  std::string ForFamily(const std::string& Family, const std::string& FileName) {
    int32_t Result = 0;
    const std::string Action = Simulation->WouldStart(FileName, Result);
    return Family + ": " +
           (Action.empty() ? MessageWithPath(rsCanNotExecuteProgram, FileName) : Action);
  }
};

// Every box is also written to Stream, so that what the menu said can be read back.
void EchoMessageBoxes(std::FILE* Stream, bool AlsoShow) {
  SetMessageAnswerer([Stream, AlsoShow](const TMessageBox& Box) {
    PrintLine(Stream, Box.Text);
    if (AlsoShow) ShowMessageBox(Box);
  });
}

std::unique_ptr<TMediumPlatform> MakePlatform(const std::string& MediumFolder, bool Simulate,
                                              const TMediumDescription& Description) {
  if (!Simulate) return std::make_unique<TMediumPlatform>(MediumFolder, Description.Source());
  return std::make_unique<TSimulatingPlatform>(MediumFolder, Description.Source(),
                                               [](const std::string& Text) { ShowMessage(Text); });
}

// The language whose description a user of Language sees; the author hears which file
// that is when the folder has none of Language exactly.
std::string ChosenLanguage(const std::string& MediumFolder, const std::string& Language) {
  if (Language.empty()) return "";
  const std::string Tag = ChooseDescriptionLanguage(DescriptionLanguagesIn(MediumFolder), Language);
  std::string Wanted;
  DescriptionLanguageOf(StoredDescriptionNameOf(Language), ".ini", Wanted);
  if (Tag != Wanted) {
    const TMediumDescription Shown(MediumFolder, "", Tag);
    std::fprintf(stderr, "menutool: preview: there is no description for '%s'; showing %s\n",
                 Language.c_str(), Shown.Name().c_str());
  }
  return Tag;
}

int Screenshot(TFormMain& Form, const std::string& FileName) {
  std::string Problem;
  if (!WriteScreenshot(Form.Window(), FileName, Problem)) return Failed("preview", Problem);
  std::printf("Screenshot of the menu: %s\n", FileName.c_str());
  return ExitOk;
}

// The preview shows install.txt where there is one; the author hears when the launcher
// would read something else from the folder.
void TellStoredNote(const TMediumDescription& Description) {
  const std::string Note = Description.StoredNote();
  if (!Note.empty())
    std::fprintf(stderr, "menutool: preview: showing %s; note: %s\n", Description.Name().c_str(),
                 Note.c_str());
}

}  // namespace

bool TryMenu(TSimulatingPlatform& Platform, std::string& Problem) {
  auto Loaded = std::make_unique<TMainFormInfo>();
  if (TFormMain::LoadDescription(Platform, *Loaded) != 0) {
    Problem = "the menu does not load; the findings tell why";
    return false;
  }
  auto Form = CreateCentred<TPreviewForm>(Platform, std::move(Loaded));
  Form->Window().ShowModal();
  return true;
}

int Preview(const TPreviewOptions& Options) {
  std::string Medium;
  if (!CanonicalPath(Options.MediumFolder, Medium) || KindOf(Medium) != TPathKind::Folder)
    return Failed("preview", Quoted(Options.MediumFolder) + " is not a folder");
  const bool TakeScreenshot = !Options.ScreenshotFile.empty();
  const std::string ScreenshotFile = TakeScreenshot ? AbsolutePath(Options.ScreenshotFile) : "";

  TScreenshotDisplay Display;
  std::string Problem;
  if (TakeScreenshot && !Display.Ensure(Options.Scale, Problem)) return Failed("preview", Problem);
  OverrideDisplayScale(Options.Scale);
  if (!Application().Initialize()) return Failed("preview", "no display to show the menu on");
  Application().Title = LauncherTitle;

  if (TakeScreenshot)
    EchoMessageBoxes(stderr, false);
  else if (Options.Simulate)
    EchoMessageBoxes(stdout, true);
  const TMediumDescription Description(Medium, "", ChosenLanguage(Medium, Options.Language));
  TellStoredNote(Description);
  auto Platform = MakePlatform(Medium, Options.Simulate, Description);
  auto Form = CreateCentred<TPreviewForm>(*Platform);
  if (Application().IsTerminated())
    return Failed("preview", "the menu's description (" + Description.Name() +
                                 ") does not load; menutool lint tells why");
  // The launcher would show no menu: a picture of the empty window would pass for one.
  if (TakeScreenshot && !Form->ShowsMenu())
    return Failed("preview",
                  "the menu's picture does not load, so the launcher shows no menu; "
                  "no screenshot written");
  if (TakeScreenshot) return Screenshot(*Form, ScreenshotFile);
  Application().Run(Form->Window());
  return ExitOk;
}
