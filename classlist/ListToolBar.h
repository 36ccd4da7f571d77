#pragma once
// The list toolbar across the top of the main window: picture buttons, each
// named after its command. The main window dispatches a click on the
// button's name; the refresh sets the buttons' enabled states and pictures,
// the language routine their captions and help tags.
#include <QToolBar>

class QAction;

namespace classlist {

class ListToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ListToolBar(QWidget* parent = nullptr);

    QAction* PublicItem() const { return m_public; }
    QAction* NewListItem() const { return m_newList; }
    QAction* OpenListItem() const { return m_openList; }
    QAction* MergeListItem() const { return m_mergeList; }
    QAction* AddItem() const { return m_add; }
    QAction* SaveListItem() const { return m_saveList; }
    QAction* SaveAsListItem() const { return m_saveAsList; }
    QAction* FindReplaceTool() const { return m_findReplace; }
    QAction* ExcelImportItem() const { return m_excelImport; }
    QAction* ExcelExportItem() const { return m_excelExport; }
    QAction* PrintItem() const { return m_print; }

    // A button's picture, by its name in the program's pictures.
    static void SetPicture(QAction* item, const QString& picture);
    // The name of the picture a button shows.
    static QString Picture(const QAction* item);

private:
    QAction* m_public;
    QAction* m_newList;
    QAction* m_openList;
    QAction* m_mergeList;
    QAction* m_add;
    QAction* m_saveList;
    QAction* m_saveAsList;
    QAction* m_findReplace;
    QAction* m_excelImport;
    QAction* m_excelExport;
    QAction* m_print;
};

} // namespace classlist
