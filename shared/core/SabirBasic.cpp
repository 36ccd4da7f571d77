/*
 * Builds the program's shared texts for the chosen language and then runs the other modules'
 * language routines. SetLangage reads state().Langage and rebuilds the fixed site and help
 * addresses. It fills the State fields from the shared table and then from the installed program's
 * own table, builds the menu captions in a set order, and passes the language on to the toolkit's
 * dialogs. It then resets the answer codes and control heights and calls the registered module
 * routines: SharedWindows first, then those the program's variant lists. Modules register their
 * routines beforehand through SetModuleRoutine, and Overrides lets other modules read the
 * installed program's single-text replacements.
 */
#include "core/SabirBasic.h"

#include "core/MenuItems.h"
#include "core/ProgramModule.h"
#include "core/ToolkitTexts.h"

namespace SabirBasic {

namespace {

// The maker's site and contact; fixed, the same in every language.
constexpr char kSiteRoot[] = "http://www.koravendel.example";
// Kept with its mailto: scheme, so KoravSiteMail receives it whole and needs no prefix when it
// becomes a link.
constexpr char kContactMail[] = "mailto:contact@koravendel.example";
// Copied as it stands into AboutContactName. No table row holds it, so it is the same in every
// language and is set even when the language is unknown.
constexpr char kContactName[] = "Koravendel";

// Each row pairs a key with a State member and its English, French and German wordings, in that
// order; ApplyTexts writes the wording for the current language into that member. The installed
// program's own rows are applied after these, so a program rewords a shared text by repeating its
// member in its table. Wordings that carry %1 or %2 are stored with the markers unfilled, and the
// code that shows them fills them in. State members with no row here, such as StrYes or StrSave,
// are not touched by this table.
const TextRow<State> kSharedTexts[] = {
    // The teacher's book, unless the program names a help document of its own.
    {"SabirBasic.HelpDocument", &State::HelpDocument, {"TeacherBook.pdf", "LivreDuMaitre.pdf", "LehrerBuch.pdf"}},
    {"SabirBasic.AboutDlgTitle", &State::AboutDlgTitle, {"About ", "À propos de ", "Über "}},
    {"SabirBasic.STVersionText", &State::STVersionText, {"Version ", "Version ", "Version"}},
    {"SabirBasic.STLocalIPText", &State::STLocalIPText, {"Local IP adress", "Adresse IP locale", "lokale IP-Adresse"}},
    {"SabirBasic.STUpdateText",
     &State::STUpdateText,
     {"For updates, visit the site:", "Pour les mises à jour visiter le site:", "Für die Aktualisierung der Website:"}},
    {"SabirBasic.STCopyrightText",
     &State::STCopyrightText,
     {"© 2009-2012 Koravendel. All rights reserved.", "© 2009-2012 Koravendel. All rights reserved.",
      "© 2009-2012 Koravendel. All rights reserved."}},
    {"SabirBasic.AboutEmailToText",
     &State::AboutEmailToText,
     {"Suggestions and comments, write to:", "Suggestions et remarques, écrivez à:",
      "Anregungen und Anmerkungen schreiben Sie bitte an:"}},
    {"SabirBasic.ToolsTitle", &State::ToolsTitle, {"Tools", "Outils", "Extras"}},
    {"SabirBasic.PrefsDlgTitle", &State::PrefsDlgTitle, {"Preferences", "Préférences", "Einstellungen"}},
    {"SabirBasic.GBScalingCaption",
     &State::GBScalingCaption,
     {"Screen calibration", "Étalonnage de l'écran", "Kalibrierung des Bildschirms"}},
    {"SabirBasic.STAskLenghtText",
     &State::STAskLenghtText,
     {"Set the red stroke length", "Donnez la longueur du trait rouge", "Geben Sie die Länge der roten Linie"}},
    {"SabirBasic.MMUnits", &State::MMUnits, {"mm", "mm", "mm"}},
    {"SabirBasic.InchesUnits", &State::InchesUnits, {"inches", "pouces", "inch"}},
    {"SabirBasic.InMMUnits", &State::InMMUnits, {"(in mm)", "(en mm)", "(in mm)"}},
    {"SabirBasic.InInchesUnits", &State::InInchesUnits, {"(in inches)", "(en pouces)", "(in inches)"}},
    {"SabirBasic.STOrientationText",
     &State::STOrientationText,
     {"Paper orientation", "Orientation du papier", "Ausrichtung des Papiers"}},
    {"SabirBasic.CBOrientationPortrait", &State::CBOrientationPortrait, {"Portrait", "Portrait", "Portrait"}},
    {"SabirBasic.CBOrientationLandscape", &State::CBOrientationLandscape, {"Landscape", "Paysage", "Landschaft"}},
    {"SabirBasic.STLangageText", &State::STLangageText, {"Langage choice", "Choix du langage", "Auswahl der Sprache"}},
    {"SabirBasic.AutomaticLangage", &State::AutomaticLangage, {"Automatic", "Automatique", "Auto"}},
    {"SabirBasic.EnglishLangage", &State::EnglishLangage, {"English", "Anglais", "Englisch"}},
    {"SabirBasic.FrenchLangage", &State::FrenchLangage, {"French", "Français", "Französisch"}},
    {"SabirBasic.GermanLangage", &State::GermanLangage, {"German", "Allemand", "Deutsch"}},
    {"SabirBasic.UnableToOpenFile",
     &State::UnableToOpenFile,
     {"Unable to find file ", "Impossible de trouver le fichier ", "Datei nicht gefunden"}},
    {"SabirBasic.LookFileOnTheWeb",
     &State::LookFileOnTheWeb,
     {"Try to locate the file on the web.", "Essai pour localiser le fichier sur le web.",
      "Versuch, um die Datei auf dem Web."}},
    // The help document is there but nothing opens it (%1: its path).
    {"SabirBasic.StrNoPdfViewer",
     &State::StrNoPdfViewer,
     {"The help document %1 is there, but no program could open it: a PDF viewer is needed to read it.",
      "Le document d'aide %1 est présent, mais aucun programme n'a pu l'ouvrir : il faut un lecteur de PDF "
      "pour le lire.",
      "Das Hilfedokument %1 ist vorhanden, aber kein Programm konnte es öffnen: Zum Lesen wird ein "
      "PDF-Betrachter benötigt."}},
    // The web copy of the help document did not open either (%1: its address).
    {"SabirBasic.StrWebNotOpened",
     &State::StrWebNotOpened,
     {"The help document could not be opened on the web either: no web browser opened %1.",
      "Le document d'aide n'a pas pu être ouvert sur le web non plus : aucun navigateur n'a ouvert %1.",
      "Das Hilfedokument konnte auch im Web nicht geöffnet werden: Kein Webbrowser hat %1 geöffnet."}},
    {"SabirBasic.StrDestDoesNotExistError",
     &State::StrDestDoesNotExistError,
     {"Destination does not exist", "La destination n'existe pas", "Das Ziel ist nicht vorhanden"}},
    {"SabirBasic.StrFileNotFound",
     &State::StrFileNotFound,
     {"File not found", "Fichier introuvable", "Datei nicht gefunden"}},
    {"SabirBasic.StrAccessDenied",
     &State::StrAccessDenied,
     {"Access denied. Adjust your access right in folder ",
      "Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ",
      "Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis"}},
    {"SabirBasic.StrAccessDeniedFile",
     &State::StrAccessDeniedFile,
     {"Access denied. Adjust the access rights of the file ",
      "Accès non autorisé. Ajustez les droits d'accès du fichier ",
      "Zugriff verweigert. Passen Sie die Zugriffsberechtigungen der Datei an: "}},
    // A file that a write would replace, refused by its folder's sticky bit
    // (%1: the folder), in a folder only its owner and group may write in ...
    {"SabirBasic.StrAccessDeniedSticky",
     &State::StrAccessDeniedSticky,
     {"Access denied by the folder %1: it is sticky, so each account may replace only its own files there, and this "
      "file belongs to another account. Only the folder's owner and group may write in it: ask the administrator to "
      "take the sticky bit off the folder (chmod -t), as in the class folder the README sets up.",
      "Accès refusé par le dossier %1 : il porte le «\u00a0sticky bit\u00a0», chaque compte ne peut donc y remplacer "
      "que ses propres fichiers, et ce fichier appartient à un autre compte. Seuls le propriétaire et le groupe du "
      "dossier peuvent y écrire : demandez à l'administrateur d'ôter ce bit du dossier (chmod -t), comme dans le "
      "dossier de classe que décrit le README.",
      "Zugriff verweigert durch den Ordner %1: Er hat das Sticky-Bit, daher darf dort jedes Konto nur seine eigenen "
      "Dateien ersetzen, und diese Datei gehört einem anderen Konto. Nur der Besitzer und die Gruppe des Ordners "
      "dürfen darin schreiben: Bitten Sie den Administrator, das Sticky-Bit des Ordners zu entfernen (chmod -t), "
      "wie im Klassenordner, den die README einrichtet."}},
    // ... or in one others may write in too, where the bit must stay. Neither
    // advises saving under another name: the new file would get the umask's
    // rights (0644), readable by accounts the list itself may have kept out.
    {"SabirBasic.StrAccessDeniedStickyOpen",
     &State::StrAccessDeniedStickyOpen,
     {"Access denied by the folder %1: it is sticky, so each account may replace only its own files there, and this "
      "file belongs to another account. Accounts other than the folder's owner and group may write in it too, so it "
      "must stay sticky: ask the administrator for a class folder set up as the README says (a group of the class's "
      "own, chmod 2770, not sticky) and save the file there instead.",
      "Accès refusé par le dossier %1 : il porte le «\u00a0sticky bit\u00a0», chaque compte ne peut donc y remplacer "
      "que ses propres fichiers, et ce fichier appartient à un autre compte. D'autres comptes que le propriétaire et "
      "le groupe du dossier peuvent aussi y écrire, ce bit doit donc y rester : demandez à l'administrateur un "
      "dossier de classe installé comme l'indique le README (un groupe propre à la classe, chmod 2770, sans "
      "«\u00a0sticky bit\u00a0») et enregistrez plutôt le fichier dans ce nouveau dossier.",
      "Zugriff verweigert durch den Ordner %1: Er hat das Sticky-Bit, daher darf dort jedes Konto nur seine eigenen "
      "Dateien ersetzen, und diese Datei gehört einem anderen Konto. Außer dem Besitzer und der Gruppe des Ordners "
      "dürfen auch andere Konten darin schreiben, daher muss das Sticky-Bit bleiben: Bitten Sie den Administrator "
      "um einen Klassenordner, wie ihn die README einrichtet (eine eigene Gruppe der Klasse, chmod 2770, ohne "
      "Sticky-Bit), und speichern Sie die Datei stattdessen dort."}},
    {"SabirBasic.StrNotEnoughMemory",
     &State::StrNotEnoughMemory,
     {"Out of memory", "Mémoire insuffisante", "Nicht genügend Speicher"}},
    {"SabirBasic.StrFileInUse",
     &State::StrFileInUse,
     {"File in use", "Fichier en cours d'utilisation", "Datei wird verwendet"}},
    {"SabirBasic.StrInvalidName", &State::StrInvalidName, {"Invalid name", "Nom invalide", "Ungültiger Name"}},
    // After the file's name: what a teacher does where a folder took it.
    {"SabirBasic.StrFolderAtName",
     &State::StrFolderAtName,
     {"A folder, not a file, has this name: it can neither be read as a file nor replaced by one. Move the folder "
      "elsewhere, or open the file where it is now, or save it under another name.",
      "Un dossier, et non un fichier, porte ce nom : il ne peut ni être lu comme un fichier, ni être remplacé par un "
      "fichier. Déplacez ce dossier ailleurs, ou ouvrez le fichier là où il se trouve maintenant, ou enregistrez-le "
      "sous un autre nom.",
      "Unter diesem Namen liegt ein Ordner, keine Datei: Er kann weder als Datei gelesen noch durch eine Datei "
      "ersetzt werden. Verschieben Sie den Ordner an einen anderen Ort, oder öffnen Sie die Datei dort, wo sie "
      "jetzt liegt, oder speichern Sie sie unter einem anderen Namen."}},
    {"SabirBasic.StrTemporaryGone",
     &State::StrTemporaryGone,
     {"Not written: its temporary file vanished or was replaced meanwhile",
      "Non enregistré : son fichier temporaire a disparu ou a été remplacé entre-temps",
      "Nicht geschrieben: Die temporäre Datei ist inzwischen verschwunden oder ersetzt worden"}},
    {"SabirBasic.StrNameTaken",
     &State::StrNameTaken,
     {"Not written: another entry took its place", "Non enregistré : une autre entrée a pris sa place",
      "Nicht geschrieben: Ein anderer Eintrag hat den Platz der Datei eingenommen"}},
    {"SabirBasic.StrRightsUnread",
     &State::StrRightsUnread,
     {"Not written: its access rights could not be read, and the new file would not have had them. Ask the "
      "administrator to let this account read the file (or to make /proc available to the program), then save again.",
      "Non enregistré : ses droits d'accès n'ont pas pu être lus, et le nouveau fichier ne les aurait pas eus. "
      "Demandez à l'administrateur de permettre à ce compte de lire le fichier (ou de rendre /proc accessible au "
      "programme), puis enregistrez de nouveau.",
      "Nicht geschrieben: Die Zugriffsrechte der Datei konnten nicht gelesen werden, und die neue Datei hätte sie "
      "nicht erhalten. Bitten Sie den Administrator, diesem Konto das Lesen der Datei zu erlauben (oder dem Programm "
      "/proc bereitzustellen), und speichern Sie dann erneut."}},
    {"SabirBasic.StrRightsNotGiven",
     &State::StrRightsNotGiven,
     {"Not written: the file system refused the new file the access rights of the old one (its access control "
      "list may have more entries than the file system holds). The file is unchanged; ask your administrator to "
      "shorten its access control list.",
      "Non enregistré : le système de fichiers a refusé au nouveau fichier les droits d'accès de l'ancien (sa liste "
      "de contrôle d'accès a peut-être plus d'entrées que le système de fichiers n'en accepte). Le fichier n'a pas "
      "changé ; demandez à votre administrateur de raccourcir sa liste de contrôle d'accès.",
      "Nicht geschrieben: Das Dateisystem hat der neuen Datei die Zugriffsrechte der alten verweigert (ihre "
      "Zugriffssteuerungsliste hat vielleicht mehr Einträge, als das Dateisystem aufnehmen kann). Die Datei ist "
      "unverändert; bitten Sie Ihren Administrator, ihre Zugriffssteuerungsliste zu kürzen."}},
    {"SabirBasic.StrTooManyToName",
     &State::StrTooManyToName,
     {"Not written: the new file's group has more accounts whose access would change than its access control "
      "list can name. The file is unchanged. Ask the administrator to keep the class's lists in a class folder "
      "with a group of the class's own, set up as the README says, rather than where a save gives a list a group "
      "as large as this one.",
      "Non enregistré : le groupe du nouveau fichier a plus de comptes dont l'accès changerait que sa liste de "
      "contrôle d'accès ne peut en nommer. Le fichier n'a pas changé. Demandez à l'administrateur de ranger les "
      "listes de la classe dans un dossier de classe doté d'un groupe propre à la classe, installé comme l'indique "
      "le README, plutôt que là où une liste, une fois enregistrée, reçoit un groupe aussi grand que celui-ci.",
      "Nicht geschrieben: Die Gruppe der neuen Datei hat mehr Konten, deren Zugriff sich ändern würde, als ihre "
      "Zugriffssteuerungsliste nennen kann. Die Datei ist unverändert. Bitten Sie den Administrator, für die "
      "Listen der Klasse einen Klassenordner mit einer eigenen Gruppe einzurichten, wie es die README beschreibt, "
      "statt sie dort abzulegen, wo eine Liste beim Speichern eine so große Gruppe erhält."}},
    // A lock file this account may not write (%1: its path).
    {"SabirBasic.StrLockFileRefused",
     &State::StrLockFileRefused,
     {"Not written: your account may not write its lock file %1.",
      "Non enregistré : votre compte n'a pas le droit d'écrire dans son fichier de verrouillage %1.",
      "Nicht geschrieben: Ihr Konto hat kein Schreibrecht für die Sperrdatei %1."}},
    // Something other than a lock file at the lock file's name (%1: its
    // path, %2: what it is).
    {"SabirBasic.StrLockFileNotOne",
     &State::StrLockFileNotOne,
     {"Not written: the name of its lock file, %1, is taken by something other than a lock file: %2.",
      "Non enregistré : le nom de son fichier de verrouillage, %1, est pris par autre chose qu'un fichier de "
      "verrouillage : %2.",
      "Nicht geschrieben: Unter dem Namen der Sperrdatei, %1, steht keine Sperrdatei, sondern %2."}},
    {"SabirBasic.StrLockKindFolder",
     &State::StrLockKindFolder,
     {"an empty folder", "un dossier vide", "ein leerer Ordner"}},
    {"SabirBasic.StrLockKindFullFolder",
     &State::StrLockKindFullFolder,
     {"a folder that is not empty, perhaps someone's folder moved there",
      "un dossier non vide, peut-être le dossier de quelqu'un déplacé là",
      "ein nicht leerer Ordner, vielleicht ein dorthin verschobener Ordner eines Benutzers"}},
    {"SabirBasic.StrLockKindLink",
     &State::StrLockKindLink,
     {"a symbolic link", "un lien symbolique", "eine symbolische Verknüpfung"}},
    {"SabirBasic.StrLockKindSpecial",
     &State::StrLockKindSpecial,
     {"a special file (a named pipe, a socket or a device)", "un fichier spécial (tube nommé, socket ou périphérique)",
      "eine Spezialdatei (benannte Pipe, Socket oder Gerät)"}},
    {"SabirBasic.StrLockKindNotEmpty",
     &State::StrLockKindNotEmpty,
     {"a file holding data, perhaps someone's file moved there",
      "un fichier qui contient des données, peut-être le fichier de quelqu'un déplacé là",
      "eine Datei mit Inhalt, vielleicht die Datei eines Benutzers, die dorthin verschoben wurde"}},
    {"SabirBasic.StrLockKindLinked",
     &State::StrLockKindLinked,
     {"a file that has other names too (hard links)", "un fichier qui porte aussi d'autres noms (liens physiques)",
      "eine Datei, die noch weitere Namen hat (harte Links)"}},
    // Whose it is, after StrLockFileRefused or StrLockFileNotOne: another
    // account's (%1: its name), or this account's own.
    {"SabirBasic.StrLockOwner",
     &State::StrLockOwner,
     {"It belongs to the account %1.", "Il appartient au compte %1.", "Eigentümer ist das Konto %1."}},
    {"SabirBasic.StrLockOwnerYours",
     &State::StrLockOwnerYours,
     {"It belongs to your account.", "Il appartient à votre compte.", "Eigentümer ist Ihr Konto."}},
    // What to do then, where this account may remove or move it: what holds
    // nothing is removed, what holds something looked at and moved away.
    {"SabirBasic.StrLockRemove",
     &State::StrLockRemove,
     {"Remove it: the next save makes a new lock file.",
      "Supprimez-le : le prochain enregistrement créera un nouveau fichier de verrouillage.",
      "Löschen Sie den Eintrag; beim nächsten Speichern wird eine neue Sperrdatei angelegt."}},
    {"SabirBasic.StrLockMoveAway",
     &State::StrLockMoveAway,
     {"Look at what it holds, then give it another name or move it to another folder: the next save makes a new "
      "lock file.",
      "Regardez ce qu'il contient, puis renommez-le ou déplacez-le dans un autre dossier : le prochain "
      "enregistrement créera un nouveau fichier de verrouillage.",
      "Sehen Sie sich den Inhalt an, und benennen Sie den Eintrag dann um oder verschieben Sie ihn in einen anderen "
      "Ordner; beim nächsten Speichern wird eine neue Sperrdatei angelegt."}},
    // The same where it may not: another account's (%1: its name) ...
    {"SabirBasic.StrLockAskOwner",
     &State::StrLockAskOwner,
     {"Your account may not remove it: ask the user of the account %1 or the administrator to remove it.",
      "Votre compte ne peut pas le supprimer : demandez à l'utilisateur du compte %1 ou à l'administrateur de le "
      "faire.",
      "Ihr Konto darf den Eintrag nicht löschen: Bitten Sie den Benutzer des Kontos %1 oder den Administrator "
      "darum."}},
    {"SabirBasic.StrLockAskOwnerToMove",
     &State::StrLockAskOwnerToMove,
     {"Your account may not move it: ask the user of the account %1 or the administrator to look at what it holds "
      "and move it away.",
      "Votre compte ne peut pas le déplacer : demandez à l'utilisateur du compte %1 ou à l'administrateur de "
      "regarder ce qu'il contient, puis de le déplacer.",
      "Ihr Konto darf den Eintrag nicht verschieben: Bitten Sie den Benutzer des Kontos %1 oder den Administrator, "
      "sich den Inhalt anzusehen und den Eintrag dann zu verschieben."}},
    // ... or this account's own, in a folder it may not write.
    {"SabirBasic.StrLockAskAdmin",
     &State::StrLockAskAdmin,
     {"Your account may not remove it from its folder: ask the administrator to remove it.",
      "Votre compte ne peut pas le supprimer de son dossier : demandez à l'administrateur de le faire.",
      "Ihr Konto darf den Eintrag nicht aus seinem Ordner löschen: Bitten Sie den Administrator darum."}},
    {"SabirBasic.StrLockAskAdminToMove",
     &State::StrLockAskAdminToMove,
     {"Your account may not move it out of its folder: look at what it holds, then ask the administrator to move it "
      "away.",
      "Votre compte ne peut pas le sortir de son dossier : regardez ce qu'il contient, puis demandez à "
      "l'administrateur de le déplacer.",
      "Ihr Konto darf den Eintrag nicht aus seinem Ordner verschieben: Sehen Sie sich den Inhalt an, und bitten Sie "
      "dann den Administrator, ihn zu verschieben."}},
    // The lock file could not be had, and what stands at its name now could
    // be (%1: its path).
    {"SabirBasic.StrLockFileChanged",
     &State::StrLockFileChanged,
     {"Not written: its lock file %1 could not be used at that moment, and it has changed since. Save again.",
      "Non enregistré : son fichier de verrouillage %1 n'a pas pu être utilisé à ce moment-là, et il a changé "
      "depuis. Enregistrez de nouveau.",
      "Nicht geschrieben: Die Sperrdatei %1 konnte in diesem Moment nicht benutzt werden und hat sich seither "
      "geändert. Speichern Sie erneut."}},
    // The lock lost at every try: its lock file removed or replaced, or the
    // list written by a program that takes no lock.
    {"SabirBasic.StrLockLost",
     &State::StrLockLost,
     {"Not written: each time it was tried, another program changed its folder meanwhile: its lock file vanished "
      "or was replaced, or the file itself was written by a program that does not wait for its lock. Save again; "
      "if it happens again, look for that program (one that removes hidden files, or one that copies or "
      "synchronizes the list) and stop it while you save.",
      "Non enregistré : à chaque essai, un autre programme a modifié son dossier entre-temps : son fichier de "
      "verrouillage a disparu ou a été remplacé, ou le fichier lui-même a été écrit par un programme qui n'attend "
      "pas son verrou. Enregistrez de nouveau ; si cela se reproduit, cherchez ce programme (un programme qui "
      "supprime les fichiers cachés, ou qui copie ou synchronise la liste) et arrêtez-le pendant que vous "
      "enregistrez.",
      "Nicht geschrieben: Bei jedem Versuch hat ein anderes Programm den Ordner inzwischen verändert: Die "
      "Sperrdatei ist verschwunden oder ersetzt worden, oder die Datei selbst wurde von einem Programm geschrieben, "
      "das nicht auf ihre Sperre wartet. Speichern Sie erneut; geschieht es wieder, suchen Sie dieses Programm "
      "(eines, das versteckte Dateien löscht oder die Liste kopiert oder synchronisiert), und beenden Sie es, "
      "während Sie speichern."}},
    // The file system did not grant the lock (%1: the list's folder).
    {"SabirBasic.StrLockUnavailable",
     &State::StrLockUnavailable,
     {"Not written: the file system of its folder %1 did not grant the lock that keeps other programs from writing "
      "it at the same time (in a network folder, the server's lock service may not be answering). Save again in a "
      "moment; if it happens again, ask the administrator to check the server's lock service.",
      "Non enregistré : le système de fichiers de son dossier %1 n'a pas accordé le verrou qui empêche d'autres "
      "programmes de l'écrire en même temps (dans un dossier réseau, le service de verrouillage du serveur ne répond "
      "peut-être pas). Enregistrez de nouveau dans un instant ; si cela se reproduit, demandez à l'administrateur "
      "de vérifier le service de verrouillage du serveur.",
      "Nicht geschrieben: Das Dateisystem des Ordners %1 hat die Sperre nicht gewährt, die andere Programme daran "
      "hindert, die Datei gleichzeitig zu schreiben (in einem Netzwerkordner antwortet vielleicht der Sperrdienst "
      "des Servers nicht). Speichern Sie gleich noch einmal; geschieht es wieder, bitten Sie den Administrator, den "
      "Sperrdienst des Servers zu prüfen."}},
    {"SabirBasic.UnKnownError",
     &State::UnKnownError,
     {"Unknown error I/O ", "Erreur inconnue E/S ", "Unknown error I / O"}},
    {"SabirBasic.Warning", &State::Warning, {"Warning", "Attention", "Warnung"}},
    {"SabirBasic.ReadFileError", &State::ReadFileError, {"Read error.", "Erreur de lecture.", "Fehler beim Lesen."}},
    // A class list file no program can open (%1: its name); the list is
    // written whole again by a save where it is still open.
    {"SabirBasic.StrListDamaged",
     &State::StrListDamaged,
     {"%1 cannot be opened: the class list file is damaged. If the list is still open in Orvantelline, save it "
      "there: that writes the file whole again. Otherwise put back a copy of the file, if you kept one, or make "
      "the list again in Orvantelline.",
      "%1 ne peut pas être ouvert : le fichier de la liste d'élèves est endommagé. Si la liste est encore ouverte "
      "dans Orvantelline, enregistrez-la de nouveau : le fichier sera réécrit en entier. Sinon, remettez en place "
      "une copie du fichier, si vous en avez gardé une, ou refaites la liste dans Orvantelline.",
      "%1 kann nicht geöffnet werden: Die Datei der Schülerliste ist beschädigt. Ist die Liste in Orvantelline "
      "noch geöffnet, speichern Sie sie dort erneut: Damit wird die Datei wieder vollständig geschrieben. Sonst "
      "stellen Sie die Datei aus einer Kopie wieder her, falls Sie eine aufbewahrt haben, oder erstellen Sie die "
      "Liste in Orvantelline neu."}},
    {"SabirBasic.WriteFileError",
     &State::WriteFileError,
     {"Write error.", "Erreur d'écriture.", "Fehler beim Schreiben."}},
    {"SabirBasic.LastWarningBeforeLiving",
     &State::LastWarningBeforeLiving,
     {"Do you want to save your changes ?", "Voulez-vous enregistrer vos modifications ?",
      "Wollen Sie die Änderungen gespeichert werden?"}},
    {"SabirBasic.StrOk", &State::StrOk, {"Ok", "Ok", "Ok"}},
    {"SabirBasic.StrCancel", &State::StrCancel, {"Cancel", "Annuler", "Abbrechen"}},
    {"SabirBasic.StrWelcome", &State::StrWelcome, {"Wellcome in", "Bienvenue dans", "Willkommen"}},
    {"SabirBasic.StrToStart",
     &State::StrToStart,
     {"Click in the window to start...", "Cliquez dans la fenêtre pour démarrer...",
      "Klicken Sie im Fenster zu starten ..."}},
    {"SabirBasic.StrClassListFiles", &State::StrClassListFiles, {"Class lists", "Listes de classe", "Klassenlisten"}},
    {"SabirBasic.StrCsvFiles", &State::StrCsvFiles, {"CSV text files", "Fichiers texte CSV", "CSV-Textdateien"}},
    {"SabirBasic.StrResultFiles",
     &State::StrResultFiles,
     {"Results files", "Fichiers de résultats", "Ergebnisdateien"}},
};

// The captions of the menu items the programs word alike; each program's
// menu bar shows those of the items it has.
const MenuCaptionRow kSharedMenuCaptions[] = {
    {MenuItems::FichierMenu, {"&File", "&Fichier", "&Datei"}},
    {MenuItems::FilePrtOptions, {"Printer options...", "Mise en page...", "Seite einrichten ..."}},
    {MenuItems::EditMenu, {"Edit", "Édition", "Bearbeiten"}},
    {MenuItems::AideMenu, {"Help", "Aide", "Hilfe"}},
    {MenuItems::MenuTools, {"Tools", "Outils", "Extras"}},
    {MenuItems::MenuShowHideTools, {"Show tools", "Montrer les outils", "Zeige die Werkzeuge"}},
    {MenuItems::AidePreferences, {"Preferences...", "Préférences...", "Einstellungen ..."}},
};
// The help item's caption: the product name at %1.
const MenuCaptionRow kHelpItem{MenuItems::AideHelp, {"%1 help...", "Aide de %1...", "Hilfe%1..."}};

// Writes one caption per row into MenuCaptions, keyed by the item name turned into a QString. The
// item name is also what LocalizedText is given along with the overrides, which is how an override
// named after a menu item can replace its caption. A row whose item already has a caption replaces
// it, so the program's own rows, set after the shared ones, can reword a shared item.
void setMenuCaptions(State& s, std::span<const MenuCaptionRow> rows, int lang, std::span<const TextOverride> overrides)
{
    // Rows are taken in order, so if one span names the same item twice, the later row's caption
    // is the one kept.
    for (const MenuCaptionRow& row : rows)
        s.MenuCaptions[QString::fromLatin1(row.item)] = LocalizedText(row.item, row.texts, lang, overrides);
}

// Runs one module's language routine. The program's routine is not stored in the hash but reached
// through the program module, so the Program value works even though nothing registers it.
void runRoutine(LanguageRoutine which)
{
    // Any other value is looked up among the registered routines. For a module that never
    // registered, value() gives an empty std::function, the test is false and the call is skipped
    // without error.
    if (which == LanguageRoutine::Program)
        Program().SetProgramLangage();
    else if (const auto routine = routines().byModule.value(which))
        routine();
}

} // namespace

// Stores the routine a module wants run when the language changes; runRoutine later finds it by
// the same enum value.
void SetModuleRoutine(LanguageRoutine which, std::function<void()> routine)
{
    // QHash::insert replaces an existing entry, so a second registration for the same value
    // discards the first and only the latest routine runs.
    routines().byModule.insert(which, std::move(routine));
}

// Returns a view of the installed program's override list for modules that build their own texts.
// When no program is installed it returns an empty span, so callers can loop over the result
// without a null check. The span points into the program's variant rather than holding its own
// copy.
std::span<const TextOverride> Overrides()
{
    // InstalledProgram may give null, and that case is tested before the variant is read.
    const ProgramModule* p = InstalledProgram();
    return p ? p->Variant().overrides : std::span<const TextOverride>();
}

// Order matters throughout. The addresses are rebuilt before the help document name is appended to
// them. The shared texts are applied before the program's, so the program's win. AboutDlgTitle is
// read only after both tables have set it. The module routines run last, so they see every text
// this routine sets.
void SetLangage()
{
    // The fields below are written into the module's single State, so every reader of state() sees
    // the new language once this returns.
    State& s = state();
    // From this one reference come the product name, the program's own texts and captions, its
    // overrides and the order of the module routines.
    const LanguageVariant& variant = Program().Variant();
    // Langage selects one of the three wordings in each row, and it is checked with IsKnownLangage
    // before any table is read.
    const int lang = s.Langage;

    // These addresses and names are set on every call, whether the language is known or not, and
    // each is assigned afresh rather than appended to.
    s.KoravSiteMail = QString::fromLatin1(kContactMail);
    // Part of the help address built on the line after next.
    s.WebFolder = QStringLiteral("Quimbalestradon");
    // Reset to the bare prefix on each call because the help document's name is appended to it
    // further down. Without this reset, a second call, such as a language change from the
    // preferences, would append the name a second time.
    s.HelpFileName = QStringLiteral("MacHelp");
    // Built from the site root, the "/Contents/" part, the web folder and the same prefix as
    // HelpFileName. It is reset on each call for the same reason, and the help document name is
    // appended later.
    s.URLHelpFileName = QString::fromLatin1(kSiteRoot) + "/Contents/" + s.WebFolder + "/MacHelp";
    // The site's home page address; unlike the help address, nothing is appended to it.
    s.KoravSiteURL = QString::fromLatin1(kSiteRoot) + "/index.html";
    s.AboutContactName = QString::fromLatin1(kContactName);

    // An unknown language leaves every table text, every menu caption and the toolkit's language
    // as they were. It also leaves HelpFileName and URLHelpFileName as the bare prefixes just set,
    // with no document name.
    if (IsKnownLangage(lang)) {
        // The shared wordings come first, with the program's overrides passed along.
        ApplyTexts<State>(s, kSharedTexts, lang, variant.overrides);
        // The program's own rows come next and replace any shared text whose member they repeat,
        // such as HelpDocument when the program names a help document of its own.
        ApplyTexts<State>(s, variant.texts, lang, variant.overrides);
        // The product name is decoded as UTF-8, so it may hold accented letters. It fills both the
        // help item's and the About item's captions below.
        const QString product = QString::fromUtf8(variant.productName);
        // These are the captions of the items all programs word alike; each program's menu bar
        // shows only those of the items it has.
        setMenuCaptions(s, kSharedMenuCaptions, lang, variant.overrides);
        // The help caption has %1 where the product name goes: with the English wording and a
        // product named P, "%1 help..." becomes "P help...". An override keyed on the help item's
        // name replaces the pattern and still receives the product name at %1.
        s.MenuCaptions[QString::fromLatin1(kHelpItem.item)]
            = LocalizedText(kHelpItem.item, kHelpItem.texts, lang, variant.overrides).arg(product);
        // The program's own captions come after the shared ones and the help item, so a program's
        // row may replace any of them.
        setMenuCaptions(s, variant.menuCaptions, lang, variant.overrides);
        // The About caption is built last, from AboutDlgTitle, the product name and "...": with
        // the English title "About " and product P it reads "About P...". Because it is written
        // after the program's captions, any caption the program gives this item is replaced.
        // AboutDlgTitle itself may come from the program's table.
        s.MenuCaptions[QString::fromLatin1(MenuItems::AideApropos)] = s.AboutDlgTitle + product + QStringLiteral("...");
        // Appends the document name directly, with no separator: with the English shared row,
        // "MacHelp" becomes "MacHelpTeacherBook.pdf".
        s.HelpFileName += s.HelpDocument;
        // The same document name ends the web address, so the local and web names end alike.
        s.URLHelpFileName += s.HelpDocument;
        // Passes the language on to the toolkit's own dialogs, only when the language is known.
        ToolkitTexts::SetLangage(lang);
    }

    // The message-box answer codes are copied into State on every call, whatever the language, so
    // code that reads them from State compares against the values MessageBoxes defines.
    s.OKPressed = MessageBoxes::OKPressed;
    s.CancelPressed = MessageBoxes::CancelPressed;
    s.AbortPressed = MessageBoxes::AbortPressed;
    s.RetryPressed = MessageBoxes::RetryPressed;
    s.IgnorePressed = MessageBoxes::IgnorePressed;
    s.YesPressed = MessageBoxes::YesPressed;
    s.NoPressed = MessageBoxes::NoPressed;
    // Both the Linux and the standard heights are stored, but the current heights set below always
    // start from the standard ones.
    s.PBLinuxHeight = 25;
    s.PBStandardHeight = 20;
    s.ProgBarLinuxHeight = 28;
    s.ProgBarStandardHeight = 20;
    // PBHeight and ProgBarHeight are reset to the standard 20 on each call. Code that wants the
    // Linux heights, 25 and 28, must set them again after this routine, or a later language change
    // undoes it.
    s.PBHeight = s.PBStandardHeight;
    s.ProgBarHeight = s.ProgBarStandardHeight;

    // SharedWindows runs before the program's list, whatever order that list gives, so the about
    // box's contact lines and the tool palette's title are set before the other modules' routines
    // run.
    runRoutine(LanguageRoutine::SharedWindows);
    // The other routines run in the order the program's variant lists them. A value with nothing
    // registered is skipped, and Program runs the program module's own routine.
    for (LanguageRoutine routine : variant.routines)
        runRoutine(routine);
}

// Does nothing with its argument; it only gives the shells the call they make when the preferences
// dialog opens and closes. Q_UNUSED marks the parameter as unused.
void ShowTools(bool show) { Q_UNUSED(show); }

} // namespace SabirBasic
