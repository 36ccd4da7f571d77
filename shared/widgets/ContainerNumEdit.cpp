/*
 * Drives and lays out a numeric entry box built from its ui form. The arrows step the field's
 * Value by Pas, clamped at any limit set. Resize places the title, field, arrows and unit from
 * their text widths, using a 5-pixel gap. Resize runs on every show and on every resize it did not
 * cause itself. m_resizing keeps its own resize calls from re-entering it.
 */
#include "widgets/ContainerNumEdit.h"

#include "widgets/Widgets.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr int kGap = 5;

// 1 is centred, 2 is right, and 0 or any other value is left.
Qt::Alignment labelAlignment(qint32 textAlignment)
{
    switch (textAlignment) {
    case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
} // namespace

ContainerNumEdit::ContainerNumEdit(QWidget* parent) : QWidget(parent)
{
    Widgets::UseSystemFont(this);
    setupUi(this);
    connect(EF, &EditNum::ValueChange, this, &ContainerNumEdit::EF_ValueChange);
    connect(UpDownArrows1, &UpDownArrows::Up, this, &ContainerNumEdit::UpDownArrows1_Up);
    connect(UpDownArrows1, &UpDownArrows::Down, this, &ContainerNumEdit::UpDownArrows1_Down);
}

// Relays the field's change with its EditID, so one slot can serve several boxes.
void ContainerNumEdit::EF_ValueChange() { emit ValueChanged(EF->EditID); }

void ContainerNumEdit::UpDownArrows1_Up()
{
    EditNum* ef = EF;
    ef->setFocus();
    // With a maximum, a step stops at MaxValue: 95 stepped by 10 with a maximum of 100 becomes
    // 100. At the maximum, nothing changes and the text is not rewritten.
    if (ef->HasMaximum) {
        if (ef->Value < ef->MaxValue) {
            ef->Value = std::min(ef->Value + ef->Pas, ef->MaxValue);
            ef->setText(ef->myFormat(ef->Value));
        }
        return;
    }
    // Without a maximum, the value grows by Pas unchecked.
    ef->Value = ef->Value + ef->Pas;
    ef->setText(ef->myFormat(ef->Value));
}

void ContainerNumEdit::UpDownArrows1_Down()
{
    EditNum* ef = EF;
    ef->setFocus();
    if (ef->HasMinimum) {
        // Mirrors the up arrow, clamping at MinValue when a minimum is set.
        if (ef->MinValue < ef->Value) {
            ef->Value = std::max(ef->Value - ef->Pas, ef->MinValue);
            ef->setText(ef->myFormat(ef->Value));
        }
        return;
    }
    ef->Value = ef->Value - ef->Pas;
    ef->setText(ef->myFormat(ef->Value));
}

void ContainerNumEdit::Resize()
{
    // Set for the whole layout, so the resize calls below do not start Resize again through
    // resizeEvent.
    m_resizing = true;
    EditNum* ef = EF;
    QWidget* arrows = UpDownArrows1;
    QLabel* title = CTTitle;
    QLabel* unit = CTUnit;

    ef->resize(TextFieldWidth, ef->height());
    title->setAlignment(labelAlignment(TextAlignment));
    unit->setAlignment(labelAlignment(TextAlignment));
    ef->setAlignment(Qt::AlignCenter);

    // The width each label asks for its text, which may exceed the text's
    // advance by the glyphs' overhang.
    const auto textWidth = [](const QLabel* label) { return label->text().isEmpty() ? 0 : label->sizeHint().width(); };
    // An empty label gets width 0, which the branches below test with "width < 1" to drop its gap.
    unit->resize(textWidth(unit), unit->height());
    title->resize(textWidth(title), title->height());

    // Any Layout value other than 0 or 1 only sizes the field and labels, and moves nothing.
    if (Layout == 0) {
        // For example, a field of 90, arrows of 16 and a unit of 20 give a row of 90+16+20+10 =
        // 136. With a title of 50, the box is max(50, 136) + 10 = 146 wide.
        const int row = unit->width() < 1 ? ef->width() + arrows->width() + kGap
                                          : ef->width() + arrows->width() + unit->width() + 2 * kGap;
        const int boxWidth = std::max(title->width(), row) + 2 * kGap;
        resize(boxWidth, ef->height() + title->height() + 2 * kGap);
        switch (TextAlignment) {
        case 0:
            title->move(kGap, title->y());
            ef->move(kGap, ef->y());
            break;
        case 1:
            title->move((boxWidth - title->width()) / 2, title->y());
            ef->move((boxWidth - row) / 2, ef->y());
            break;
        case 2: {
            title->move(boxWidth - title->width() - kGap, title->y());
            // An empty unit sits at the box's right edge with zero width, so the arrows end one
            // gap before it.
            unit->move(unit->width() < 1 ? boxWidth : boxWidth - unit->width() - kGap, unit->y());
            arrows->move(unit->x() - arrows->width() - kGap, arrows->y());
            ef->move(arrows->x() - ef->width() - kGap, ef->y());
            break;
        }
        default: break;
        }
        // Left and centre alignment chain the arrows and unit after the field.
        if (TextAlignment == 0 || TextAlignment == 1) {
            arrows->move(ef->x() + ef->width() + kGap, arrows->y());
            unit->move(arrows->x() + arrows->width() + kGap, unit->y());
        }
    } else if (Layout == 1) {
        // On one row, the title, field, arrows and unit follow each other, with a gap counted only
        // for each part that is present.
        int row = title->width() < 1 ? ef->width() + arrows->width() + kGap
                                     : title->width() + ef->width() + arrows->width() + 2 * kGap;
        if (unit->width() > 0)
            row += unit->width() + kGap;
        Widgets::SetTop(ef, title->y());
        Widgets::SetTop(arrows, ef->y());
        Widgets::SetTop(unit, ef->y());
        // The height is the arrows' height plus one gap and one pixel.
        resize(row + 2 * kGap, arrows->height() + kGap + 1);
        title->move(kGap, title->y());
        // Without a title, the field starts at x 0, with no left gap.
        ef->move(title->width() < 1 ? 0 : title->x() + title->width() + kGap, ef->y());
        arrows->move(ef->x() + ef->width() + kGap, arrows->y());
        unit->move(arrows->x() + arrows->width() + kGap, unit->y());
    }
    m_resizing = false;
}

void ContainerNumEdit::paintEvent(QPaintEvent*)
{
    // A frame is drawn only when PaintRect is set.
    if (!PaintRect)
        return;
    QPainter p(this);
    p.setPen(QColor(170, 170, 170));
    // The rectangle is shrunk by one pixel so its right and bottom lines fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ContainerNumEdit::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Resize();
}

void ContainerNumEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Only resizes from outside lay the box out again.
    if (!m_resizing)
        Resize();
}
