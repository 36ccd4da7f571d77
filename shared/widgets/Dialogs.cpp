#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>

namespace ModalDialogs {

namespace {
Script* current = nullptr;
}

Script::Script() : m_previous(current)
{
    current = this;
}

Script::~Script()
{
    current = m_previous;
}

void RunModal(QDialog& dialog)
{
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
Script* current = nullptr;

QString scripted(const QString& title, const QString& start, const QString& filter)
{
    current->shown.append({title, start, filter});
    return current->answers.isEmpty() ? QString() : current->answers.takeFirst();
}
} // namespace

Script::Script() : m_previous(current)
{
    current = this;
}

Script::~Script()
{
    current = m_previous;
}

QString GetOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    if (current)
        return scripted(title, folder, filter);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

QString GetSaveFile(const QString& title, const QString& prompt, const QString& suggestedPath,
                    const QString& filter)
{
    if (current)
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
