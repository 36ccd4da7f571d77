/*
 * Turns one snapshot of the list's state into the toolbar and menu settings. The menu map is
 * filled first and the tool map second, because the merge and print buttons read their state back
 * from it.
 */
#include "classlist/ToolsRefresh.h"

#include "classlist/MenuItems.h"

namespace classlist {

namespace ToolsRefresh {

Result Compute(const Input& in)
{
    Result r;
    const bool open = in.AListIsOpen;
    // With a list open but no pupils, only the add, rename and merge menu items are shown, and
    // only the add, import, merge and public/private buttons are enabled.
    const bool pupils = in.NbrRecords > 0;
    // Only the empty text counts as empty: blanks are a text.
    const bool replacing = pupils && !in.find.isEmpty() && !in.replace.isEmpty();

    r.menus = {{QString::fromLatin1(MenuItems::MenuAddItem), open},
               {QString::fromLatin1(MenuItems::MenuRenameListItem), open},
               {QString::fromLatin1(MenuItems::MenuMergeList), open},
               {QString::fromLatin1(MenuItems::MenuChangePsw), in.CryptageActif},
               {QString::fromLatin1(MenuItems::MenuSaveList), pupils},
               {QString::fromLatin1(MenuItems::MenuPrintItem), pupils},
               {QString::fromLatin1(MenuItems::MenuSearchNext), pupils},
               {QString::fromLatin1(MenuItems::MenuSearchAndReplace), replacing},
               {QString::fromLatin1(MenuItems::MenuReplaceAll), replacing}};

    const auto tool = [](bool enabled, const char* picture) { return Tool{enabled, QString::fromLatin1(picture)}; };
    // Merge and print follow the menu items set just above, so each button stays in step with its
    // item. Save follows unsaved changes rather than the pupil count.
    r.tools = {
        {QStringLiteral("PublicItem"), tool(open, in.CryptageActif ? "IconePrivate32x32" : "IconePublic32x32")},
        {QStringLiteral("MergeListItem"),
         tool(r.menus.value(QString::fromLatin1(MenuItems::MenuMergeList)), "IconeMerge32x32")},
        {QStringLiteral("AddItem"), tool(open, "NewPlus32x32")},
        {QStringLiteral("SaveListItem"), tool(in.SomeThingHasChanged, "IconeSave")},
        {QStringLiteral("SaveAsListItem"), tool(pupils, "IconeSaveAs")},
        {QStringLiteral("FindReplaceTool"), tool(pupils, "Find")},
        {QStringLiteral("ExcelImportItem"), tool(open, "ExcelImport32x32")},
        {QStringLiteral("ExcelExportItem"), tool(pupils, "ExcelExport32x32")},
        {QStringLiteral("PrintItem"),
         tool(r.menus.value(QString::fromLatin1(MenuItems::MenuPrintItem)), "IconePrint32x32")},
    };
    r.publicCaption = in.CryptageActif ? in.StrPrivate : in.StrPublic;
    r.publicHelpTag = in.CryptageActif ? in.StrPrivateHelpTag : in.StrPublicHelpTag;
    r.changedPicture = in.SomeThingHasChanged ? QStringLiteral("IconeTouch20x20") : QStringLiteral("IconeUntouch20x20");
    // No separator is added: with 25 records the text is StrNumberOfItem followed directly by
    // "25".
    r.countText = in.StrNumberOfItem + QString::number(in.NbrRecords);
    return r;
}

} // namespace ToolsRefresh

} // namespace classlist
