#include "Dialogs.h"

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
QString scripted(const QString& title, const QString& start, const QString& filter)
{
    Script* current = Script::Current();
    current->shown.append({title, start, filter});
    return current->answers.isEmpty() ? QString() : current->answers.takeFirst();
}
} // namespace

QString GetOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    if (Script::Current())
        return scripted(title, folder, filter);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString GetSaveFile(const QString& title, const QString& prompt, const QString& suggestedPath,
                    const QString& filter)
{
    if (Script::Current())
        return scripted(title, suggestedPath, filter);
    QFileDialog dialog(QApplication::activeWindow(), title, suggestedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, QFileDialog::tr("Save"));
    if (!prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, prompt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace FileDialogs
