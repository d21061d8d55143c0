/*
 * Holds the launcher's texts: the English messages, one table per supported language, and the
 * lookup that picks a table for a language tag. LauncherTexts cuts the tag at its first hyphen and
 * compares what comes before it with the codes in TextsOfLanguage. Chinese is settled apart, by
 * its script. Every table lists its texts in the order of TLauncherTexts' fields, so an entry out
 * of place shows under the wrong text without any error. MessageWithPath then puts a quoted path
 * into whichever message format the caller took from a table.
 */
#include "UResourceStrings.h"

#include <utility>

// Exported on their own as well; EnglishTexts points at these same strings rather than at copies
// of their text.
const char* const rsLoadSystemInfoFail = "Load system info. fail!";
const char* const rsInvalidButtonType = "Invalid Button Type";
const char* const rsCanNotExecuteProgram = "Can not execute program: %s!";
const char* const rsNoProgramAssociate = "No program associate to file %s!";
// The quotation mark after %s (which is quoted already) is part of the text users
// know: keep it.
const char* const rsCanNotOpenFile = "Can not open file %s\"!";

// The names of the two families of Windows are the same in every language.
const TLauncherTexts EnglishTexts = {
    rsLoadSystemInfoFail,
    rsInvalidButtonType,
    rsCanNotExecuteProgram,
    rsNoProgramAssociate,
    rsCanNotOpenFile,
    "Select OS",
    "Please choose an operating system:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Install",
    "Cancel",
};

namespace {

// Each entry fills the TLauncherTexts field at its position, from LoadSystemInfoFail to
// SelectPlatformCancel, so the order of the lines is the meaning of the table.
const TLauncherTexts GermanTexts = {
    "Die Installationsinformationen konnten nicht geladen werden.",
    "Ungültiger Schaltflächentyp",
    "Das Programm %s kann nicht ausgeführt werden.",
    "Der Datei %s ist kein Programm zugeordnet.",
    "Die Datei %s kann nicht geöffnet werden.",
    "Betriebssystem auswählen",
    "Bitte wählen Sie ein Betriebssystem:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Installieren",
    "Abbrechen",
};

const TLauncherTexts FrenchTexts = {
    "Impossible de charger les informations d'installation.",
    "Type de bouton non valide",
    "Impossible d'exécuter le programme %s.",
    "Aucun programme n'est associé au fichier %s.",
    "Impossible d'ouvrir le fichier %s.",
    "Choix du système d'exploitation",
    "Choisissez un système d'exploitation :",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Installer",
    "Annuler",
};

const TLauncherTexts SpanishTexts = {
    "No se pudo cargar la información de instalación.",
    "Tipo de botón no válido",
    "No se puede ejecutar el programa %s.",
    "No hay ningún programa asociado al archivo %s.",
    "No se puede abrir el archivo %s.",
    "Seleccionar sistema operativo",
    "Seleccione un sistema operativo:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Instalar",
    "Cancelar",
};

const TLauncherTexts ItalianTexts = {
    "Impossibile caricare le informazioni di installazione.",
    "Tipo di pulsante non valido",
    "Impossibile eseguire il programma %s.",
    "Nessun programma associato al file %s.",
    "Impossibile aprire il file %s.",
    "Selezione del sistema operativo",
    "Scegliere un sistema operativo:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Installa",
    "Annulla",
};

// In Brazil's wording, which "pt" stands for; the word for a file, which differs
// between Brazil and Portugal, is left out.
const TLauncherTexts PortugueseTexts = {
    "Não foi possível carregar as informações de instalação.",
    "Tipo de botão inválido",
    "Não foi possível executar o programa %s.",
    "Não há nenhum programa associado a %s.",
    "Não foi possível abrir %s.",
    "Selecionar sistema operacional",
    "Selecione um sistema operacional:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Instalar",
    "Cancelar",
};

const TLauncherTexts DutchTexts = {
    "Kan de installatiegegevens niet laden.",
    "Ongeldig knoptype",
    "Kan het programma %s niet uitvoeren.",
    "Er is geen programma aan het bestand %s gekoppeld.",
    "Kan het bestand %s niet openen.",
    "Besturingssysteem selecteren",
    "Kies een besturingssysteem:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Installeren",
    "Annuleren",
};

const TLauncherTexts PolishTexts = {
    "Nie można wczytać informacji instalacyjnych.",
    "Nieprawidłowy typ przycisku",
    "Nie można uruchomić programu %s.",
    "Z plikiem %s nie jest skojarzony żaden program.",
    "Nie można otworzyć pliku %s.",
    "Wybór systemu operacyjnego",
    "Wybierz system operacyjny:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Zainstaluj",
    "Anuluj",
};

const TLauncherTexts CzechTexts = {
    "Nelze načíst instalační informace.",
    "Neplatný typ tlačítka",
    "Program %s nelze spustit.",
    "K souboru %s není přiřazen žádný program.",
    "Soubor %s nelze otevřít.",
    "Výběr operačního systému",
    "Vyberte operační systém:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Instalovat",
    "Storno",
};

const TLauncherTexts RussianTexts = {
    "Не удалось загрузить сведения об установке.",
    "Недопустимый тип кнопки",
    "Не удалось запустить программу %s.",
    "С файлом %s не сопоставлена ни одна программа.",
    "Не удалось открыть файл %s.",
    "Выбор операционной системы",
    "Выберите операционную систему:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "Установить",
    "Отмена",
};

const TLauncherTexts JapaneseTexts = {
    "セットアップ情報を読み込めませんでした。",
    "ボタンの種類が無効です。",
    "プログラム %s を実行できません。",
    "ファイル %s に関連付けられたプログラムがありません。",
    "ファイル %s を開けません。",
    "OS の選択",
    "OS を選択してください:",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "インストール",
    "キャンセル",
};

// Reached only through LauncherTexts' own test for "zh", never through TextsOfLanguage.
const TLauncherTexts SimplifiedChineseTexts = {
    "无法加载安装信息。",
    "无效的按钮类型。",
    "无法运行程序 %s。",
    "没有与文件 %s 关联的程序。",
    "无法打开文件 %s。",
    "选择操作系统",
    "请选择操作系统：",
    "Microsoft Windows 95/98",
    "Microsoft Windows NT",
    "安装",
    "取消",
};

// Codes are compared with the whole part of the tag before its first hyphen. So "pt-br" and
// "pt-pt" both get PortugueseTexts, while "ptx" matches nothing. Tags are expected in lower case;
// "DE" falls through to English.
const std::pair<const char*, const TLauncherTexts*> TextsOfLanguage[] = {
    {"de", &GermanTexts},     {"fr", &FrenchTexts},   {"es", &SpanishTexts}, {"it", &ItalianTexts},
    {"pt", &PortugueseTexts}, {"nl", &DutchTexts},    {"pl", &PolishTexts},  {"cs", &CzechTexts},
    {"ru", &RussianTexts},    {"ja", &JapaneseTexts},
};

// Chinese written in the traditional script: named so ("zh-hant"), or of Taiwan, Hong
// Kong or Macao.
bool IsTraditionalChinese(const std::string& Tag) {
  // A marker counts only as a whole subtag: it must end the tag or be followed by a hyphen.
  // "zh-tw" and "zh-hant-cn" match, while "zh-twx" does not, since the character after "-tw" is
  // 'x'. Only the first place each marker occurs is checked.
  for (const char* Part : {"-hant", "-tw", "-hk", "-mo"}) {
    const std::string Marker = Part;
    const std::size_t At = Tag.find(Marker);
    if (At != std::string::npos &&
        (At + Marker.size() == Tag.size() || Tag[At + Marker.size()] == '-'))
      return true;
  }
  return false;
}

}  // namespace

const TLauncherTexts& LauncherTexts(const std::string& LanguageTag) {
  // Without a hyphen, find gives npos and substr keeps the whole tag. An empty tag stays empty,
  // matches no code and gets English.
  const std::string Language = LanguageTag.substr(0, LanguageTag.find('-'));
  // Plain "zh" and "zh-cn" carry no traditional marker and get the simplified table.
  if (Language == "zh")
    return IsTraditionalChinese(LanguageTag) ? EnglishTexts : SimplifiedChineseTexts;
  for (const auto& [Tag, Texts] : TextsOfLanguage)
    if (Language == Tag) return *Texts;
  return EnglishTexts;
}

std::string MessageWithPath(const std::string& Format, const std::string& Path) {
  std::string Text = Format;
  // Only the first %s is replaced, and a format without one comes back unchanged. For example,
  // "Can not open file %s\"!" with Path a/b gives Can not open file "a/b""! with the format's own
  // quotation mark kept. A %s inside Path is not replaced again, because the search runs once,
  // before the path goes in.
  const auto Argument = Text.find("%s");
  if (Argument != std::string::npos) Text.replace(Argument, 2, "\"" + Path + "\"");
  return Text;
}
