/*
 * Builds the fixed list toolbar, in which each command is an icon-only action. Every action gets
 * an object name, and the main window dispatches clicks and the refresh looks buttons up by that
 * name. Each action's picture name is also stored as a property, so SetPicture and Picture can set
 * and later read back which picture a button shows.
 */
#include "classlist/ListToolBar.h"

#include "classlist/Pictures.h"

#include <QAction>
#include <QVariant>

namespace classlist {

namespace {
// SetPicture writes the picture name under this property key and Picture reads it back, so both
// must use the same key.
constexpr char kPicture[] = "picture";
}

ListToolBar::ListToolBar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFixedHeight(60);

    // Creates an action owned by the toolbar and adds it. Its button is fixed at 52x52, which fits
    // a 32x32 icon inside the 60-pixel bar.
    const auto button = [this](const char* name, const char* caption, const char* picture, bool enabled) {
        auto* item = new QAction(QString::fromUtf8(caption), this);
        item->setObjectName(QString::fromLatin1(name));
        item->setEnabled(enabled);
        item->setToolTip(QString());
        SetPicture(item, QString::fromLatin1(picture));
        addAction(item);
        // widgetForAction finds the button only after addAction has made it, so this step must
        // come after addAction.
        widgetForAction(item)->setFixedSize(52, 52);
        return item;
    };
    m_public = button("PublicItem", "Public", "IconePublic32x32", true);
    m_newList = button("NewListItem", "New List", "FileNew32x32", true);
    m_openList = button("OpenListItem", "Open List", "FileOpen32x32", true);
    m_mergeList = button("MergeListItem", "Merge List", "IconeMergeDisabled32x32", true);
    m_add = button("AddItem", "Add Record", "NewPlus32x32", true);
    m_saveList = button("SaveListItem", "Save List", "IconeSaveDisabled", true);
    m_saveAsList = button("SaveAsListItem", "Save As", "IconeSaveAsDisabled", true);
    m_findReplace = button("FindReplaceTool", "Search", "FindDisabled", true);
    m_excelImport = button("ExcelImportItem", "Import", "ExcelImport32x32", true);
    m_excelExport = button("ExcelExportItem", "Export", "ExcelExport32x32", false);
    m_print = button("PrintItem", "Print", "IconePrint32x32", true);
}

void ListToolBar::SetPicture(QAction* item, const QString& picture)
{
    item->setIcon(Pictures::Icon(picture));
    item->setProperty(kPicture, picture);
}

// For an action never passed to SetPicture the property is unset, and this returns an empty
// string.
QString ListToolBar::Picture(const QAction* item) { return item->property(kPicture).toString(); }

} // namespace classlist
