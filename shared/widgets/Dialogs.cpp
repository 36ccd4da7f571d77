#include "widgets/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>

namespace ModalDialogs {

namespace {

// Keeps a dialog's place (its frame's top left) when it hides and puts it
// back before it shows again, so the toolkit does not place it anew: centred
// again, or lower by its title bar where the frame is counted once more.
class PlaceKeeper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* dialog = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Hide && !e->spontaneous())
            dialog->setProperty(kPlace, dialog->pos());
        else if (e->type() == QEvent::Show && !e->spontaneous() && dialog->property(kPlace).isValid())
            dialog->move(dialog->property(kPlace).toPoint());
        return false;
    }

private:
    static constexpr const char* kPlace = "suiteKeptPlace";
};

void keepPlace(QDialog& dialog)
{
    static PlaceKeeper* keeper = new PlaceKeeper;
    dialog.installEventFilter(keeper);
}

} // namespace

void RunModal(QDialog& dialog)
{
    keepPlace(dialog);
    Script* current = Script::Current();
    if (!current) {
        dialog.exec();
        return;
    }
    current->shown.append(dialog.objectName());
    if (!current->actions.isEmpty())
        current->actions.takeFirst()(dialog);
    dialog.hide();
}

} // namespace ModalDialogs

namespace FileDialogs {

namespace {
QString scripted(const QString& title, const QString& start, const QString& filter, const QString& action)
{
    Script* current = Script::Current();
    current->shown.append({title, start, filter, action});
    return current->answers.isEmpty() ? QString() : current->answers.takeFirst();
}

// The file the user chose in dialog, or "" when he cancelled.
QString chosen(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString GetOpenFile(const QString& title, const QString& folder, const QString& filter, const QString& action)
{
    if (Script::Current())
        return scripted(title, folder, filter, action);
    QFileDialog dialog(QApplication::activeWindow(), title, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!action.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, action);
    return chosen(dialog);
}

QString GetSaveFile(const QString& title, const QString& prompt, const QString& suggestedPath, const QString& filter)
{
    if (Script::Current())
        return scripted(title, suggestedPath, filter, QString());
    QFileDialog dialog(QApplication::activeWindow(), title, suggestedPath, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, prompt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return chosen(dialog);
}

} // namespace FileDialogs
