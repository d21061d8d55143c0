// Writes the seed corpora of the fuzz targets: for each target a folder of small
// inputs that reach its main paths, so that fuzzing starts from meaningful input.
// Usage: MakeSeeds <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct TSeed {
  std::string Target;
  std::string Bytes;
};

const char* const Menu =
    "[MainForm]\r\n"
    "Caption=Setup\r\n"
    "BackGroundPic=\\menu\\back.jpg\r\n"
    "ButtonCount=4\r\n"
    "Button1=2,40,300,180,36,Run setup,\\setup\\setup.exe\r\n"
    "Button2=3,120,300,180,36,@@@,\\readme.txt\r\n"
    "Button3=0,260,300,180,36,Exit\r\n"
    "Button4=1,-5,$10,100,30, Run ,\\w95.exe,\\nt.exe\r\n";

// Texts that both the INI reader and the loader see: the rules of the profile
// functions (blanks, quotes, comments, repeated names) and entries of every kind.
std::vector<std::string> DescriptionTexts() {
  return {
      Menu,
      "[MainForm]\nButtonCount=3\nButton1=0,1,1,1,1,One\nButton3=0,3,3,3,3,Three\n",
      "; comment\r\n[ mainform ]\r\n caption = \"Quoted\" \r\nCAPTION=second\r\n"
      "[Other]\r\nKey=Value\r\n[MainForm]\r\nButtonCount=1\r\n",
      "[MainForm]\nButtonCount=2147483647\nButton7=2,1,2,3,4,Go,\\go.exe\n"
      "Button2147483647=0,1,1,1,1,Last\nButton2147483648=0,1,1,1,1,Beyond\n",
      "[MainForm]\nButtonCount=x10\nButton1=4,x,20,100,30,Go\nButton2=2,10\n",
      "[MainForm]\nButtonCount=+2\nButton1=1,,10,20,100,30,Run,\\a,\\b\nButton2=a,1\n",
      "[MainForm\nCaption='single'\nButton1=\nButtonCount=$0000000001\n",
      "[MainForm]\nCaption=" + std::string(2100, 'c') + "\n",
      "[MainForm]\nCaption=nul\0after\nBackGroundPic=\\\xC3\x28.bmp\n"s,
  };
}

std::vector<TSeed> Seeds() {
  std::vector<TSeed> Result;
  for (const std::string& Text : DescriptionTexts()) {
    Result.push_back({"IniFileFuzz", Text});
    Result.push_back({"LoadInfoFuzz", Text});
  }
  // The first byte of a token seed is the length of its delimiter set.
  for (const std::string& Text : {"\x01,,,1,,2,"s, "\x01,2,10,20,100,30,Go,\\a.exe"s,
                                  "\x02, a b, c"s, "\0no delimiters"s, "\x03,;:x;y:z,,"s})
    Result.push_back({"TokenFuzz", Text});
  for (const char* Text : {"0", "-2147483648", "2147483647", "2147483648", "  +5", "$FFFFFFFF",
                           "0x0000000010", "x1F", "X", "-$1", "1e2", "12 ", "000000000000001"})
    Result.push_back({"NumberFuzz", Text});
  return Result;
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", Arguments[0]);
    return 2;
  }
  const std::filesystem::path Folder = Arguments[1];
  int Index = 0;
  for (const TSeed& Seed : Seeds()) {
    std::filesystem::create_directories(Folder / Seed.Target);
    std::ofstream File(Folder / Seed.Target / ("seed" + std::to_string(++Index)), std::ios::binary);
    File.write(Seed.Bytes.data(), static_cast<std::streamsize>(Seed.Bytes.size()));
    if (!File) {
      std::fprintf(stderr, "cannot write the seeds of %s\n", Seed.Target.c_str());
      return 1;
    }
  }
  return 0;
}
