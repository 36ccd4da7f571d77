/*
 * These checks find texts a language routine leaves unset. readForm parses each Designer form into
 * records of window, control, caption property and design text. LeftByTheRoutine finds each
 * record's live widget, writes a mark into that property, runs the routine, and reports marks that
 * survive or captions left empty; it then restores design texts where the mark stayed.
 * MenuCaptionsLeft does the same with a menu bar's named actions. InEveryLangage and NoneFound
 * prefix and log what a check returns.
 */
#include "testsupport/TextChecks.h"

#include "core/MenuItems.h"
#include "testsupport/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>

namespace TextChecks {

namespace {

constexpr std::array<const char*, Langages::Count> kLangageNames{"English", "French", "German"};
// If Langages::Count grows without a name added here, the missing entry is null and compilation
// fails.
static_assert(std::ranges::find(kLangageNames, nullptr) == kLangageNames.end(), "each language's name");

// The properties whose design text is a caption.
constexpr std::array<const char*, 4> kCaptions{"windowTitle", "title", "text", "toolTip"};

// A text a form gives a control, or a control that shows a caption.
struct Design {
    // window is the form's top widget's name; control equals window for the top widget itself.
    QString window, control;
    QByteArray property;
    QString text;
};

// The property that holds the caption of a button or a group, which is what
// it shows; none for other controls.
QByteArray captionOf(const QString& widgetClass)
{
    if (widgetClass == QLatin1String("QGroupBox"))
        return "title";
    if (widgetClass == QLatin1String("QPushButton") || widgetClass == QLatin1String("QCheckBox")
        || widgetClass == QLatin1String("QRadioButton"))
        return "text";
    return {};
}

// The design texts of a form and its captioned controls (with an empty text
// where the design gives none): the window is the form's top widget.
QList<Design> readForm(const QString& path, QStringList& found)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        found << QStringLiteral("%1: cannot be read").arg(path);
        return {};
    }
    QList<Design> design;
    QXmlStreamReader xml(&file);
    // The first widget element is the form's top widget, and it names the window of every record
    // in the form.
    QString window;
    // The widgets open around the reader, by name and class; the elements,
    // to tell a widget's own property from a nested one; the property open.
    QList<std::pair<QString, QString>> widgets;
    QStringList elements;
    QByteArray property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString element = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            // True only for a string directly inside a property of a widget; for example, a
            // property nested in an item under a widget sees "item" before "property" and is
            // skipped.
            const bool ownProperty = elements.size() >= 2 && elements.last() == QLatin1String("property")
                                     && elements[elements.size() - 2] == QLatin1String("widget");
            if (element == QLatin1String("widget")) {
                widgets.append({attributes.value("name").toString(), attributes.value("class").toString()});
                if (window.isEmpty())
                    window = widgets.last().first;
                // Buttons and groups get a record even with no design text, so a caption left
                // empty after the routine is still caught.
                const QByteArray caption = captionOf(widgets.last().second);
                if (!caption.isEmpty())
                    design.append({window, widgets.last().first, caption, {}});
            } else if (element == QLatin1String("property")) {
                // The property name holds until the next property element, and the string check
                // below reads it.
                property = attributes.value("name").toLatin1();
            } else if (element == QLatin1String("string") && ownProperty
                       && std::find(kCaptions.begin(), kCaptions.end(), property) != kCaptions.end()) {
                // Read to the string's end, which the loop does not see.
                const QString text = xml.readElementText();
                // Any earlier record of this control and property, such as the blank one made when
                // the widget opened, is replaced.
                const QString control = widgets.last().first;
                design.removeIf([&](const Design& d) { return d.control == control && d.property == property; });
                // An empty text is kept only for the class's own caption property; other empty
                // properties are dropped.
                if (!text.isEmpty() || captionOf(widgets.last().second) == property)
                    design.append({window, control, property, text});
                // readElementText has already consumed the end element, so the element is not
                // pushed; pushing it would leave the stack one too deep.
                continue;
            }
            elements.append(element);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("widget"))
                widgets.removeLast();
            // Every end element pops what its start pushed, so the stack stays balanced.
            elements.removeLast();
        }
    }
    // A parse error is reported, but the records read before it are still returned.
    if (xml.hasError())
        found << QStringLiteral("%1: %2").arg(path, xml.errorString());
    return design;
}

// The live control of a design text: the window itself, or its child of that name.
QWidget* liveControl(const QList<QWidget*>& windows, const Design& d)
{
    // The first window with the record's name that holds a matching child wins; findChild searches
    // all descendants.
    for (QWidget* window : windows) {
        if (window->objectName() != d.window)
            continue;
        if (d.control == d.window)
            return window;
        if (QWidget* control = window->findChild<QWidget*>(d.control))
            return control;
    }
    return nullptr;
}

// "Window.Control property".
QString nameOf(const Design& d)
{
    return QStringLiteral("%1.%2 %3").arg(d.window, d.control, QString::fromLatin1(d.property));
}

// A mark no language routine writes.
const QString kMark = QStringLiteral("\u2063design text\u2063");

} // namespace

QStringList LeftByTheRoutine(const QString& formsFolder, const QList<QWidget*>& windows, const QStringList& exempt,
                             int langage)
{
    QStringList found;
    QList<Design> design;
    const QDir folder(formsFolder);
    // The forms are sorted by name, so the records and messages come in a stable order.
    const QStringList forms = folder.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name);
    if (forms.isEmpty())
        found << QStringLiteral("no form in %1").arg(formsFolder);
    for (const QString& form : forms)
        design += readForm(folder.filePath(form), found);

    // Each exempt name is crossed off once a checked caption matches it; what remains names no
    // caption.
    QStringList unused = exempt;
    QList<std::pair<Design, QWidget*>> marked;
    QStringList windowsMissing;
    for (const Design& d : design) {
        QWidget* control = liveControl(windows, d);
        if (!control) {
            // A missing window is reported once, however many of its controls are missing.
            if (!windowsMissing.contains(d.window))
                windowsMissing << d.window;
            continue;
        }
        // A field's text is what is typed into it; a text without a letter
        // ("0", "19,5") stands for a value the window shows.
        if ((qobject_cast<QLineEdit*>(control) && d.property == "text")
            || (!d.text.isEmpty() && std::none_of(d.text.begin(), d.text.end(), [](QChar c) { return c.isLetter(); })))
            continue;
        // Captions skipped above are not crossed off, so naming a field's text or a letterless
        // text as exempt is reported as unused.
        unused.removeAll(nameOf(d));
        // The mark goes into the live property, so after the routine any caption it did not set
        // still reads as the mark.
        control->setProperty(d.property.constData(), kMark);
        marked.append({d, control});
    }
    for (const QString& window : windowsMissing)
        found << QStringLiteral("the form of %1: the test makes no window of it").arg(window);
    for (const QString& name : unused)
        found << QStringLiteral("%1 is exempt, but no form gives it a caption").arg(name);

    // The routine runs once, between marking and reading.
    ApplyLangage(langage);

    // Exempt captions must still hold the mark; otherwise a surviving mark with design text is
    // reported, and an empty or marked caption is reported unless the control is a button with an
    // icon.
    for (const auto& [d, control] : marked) {
        const QString name = nameOf(d);
        const QString shown = control->property(d.property.constData()).toString();
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        if (exempt.contains(name)) {
            if (shown != kMark)
                found << QStringLiteral("%1 is exempt, yet the routine sets it").arg(name);
        } else if (shown == kMark && !d.text.isEmpty()) {
            found << QStringLiteral("%1 keeps its design text \"%2\"").arg(name, d.text);
        } else if ((shown == kMark || shown.isEmpty()) && !(button && !button->icon().isNull())) {
            found << QStringLiteral("%1 is empty").arg(name);
        }
        // The design's text back, for what runs next.
        if (shown == kMark)
            control->setProperty(d.property.constData(), d.text);
    }
    return found;
}

QStringList MenuCaptionsLeft(const QMenuBar& bar, const QStringList& exempt, int langage)
{
    QStringList found;
    QStringList unused = exempt;
    QList<std::pair<QAction*, QString>> marked;
    // The search is recursive, so it also reaches actions owned by the bar's menus.
    for (QAction* item : bar.findChildren<QAction*>()) {
        // Unnamed items, separators and items without a caption are never marked; each of these
        // skipped items stays unchecked.
        if (item->objectName().isEmpty() || item->isSeparator() || item->text().isEmpty())
            continue;
        unused.removeAll(item->objectName());
        // The design caption is kept for the message and for the restore below.
        marked.append({item, item->text()});
        item->setText(kMark);
    }
    for (const QString& name : unused)
        found << QStringLiteral("%1 is exempt, but no item of that name has a caption").arg(name);

    ApplyLangage(langage);

    // The outcomes mirror LeftByTheRoutine's, with no icon exception, and only items still marked
    // get their design caption back.
    for (const auto& [item, design] : marked) {
        const QString name = item->objectName();
        const QString shown = item->text();
        if (exempt.contains(name)) {
            if (shown != kMark)
                found << QStringLiteral("%1 is exempt, yet the routine sets it").arg(name);
        } else if (shown == kMark) {
            found << QStringLiteral("%1 keeps its design caption \"%2\"").arg(name, design);
        } else if (shown.isEmpty()) {
            found << QStringLiteral("%1 is empty").arg(name);
        }
        if (shown == kMark)
            item->setText(design);
    }
    return found;
}

QStringList LibraryMenuCaptionsLeft()
{
    QStringList left;
    for (const char* recent : MenuItems::SubMenu)
        left << QString::fromLatin1(recent);
    for (const char* item : {MenuItems::FileQuit, MenuItems::EditUndo, MenuItems::EditCut, MenuItems::EditCopy,
                             MenuItems::EditPaste, MenuItems::EditEffacer})
        left << QString::fromLatin1(item);
    return left;
}

QStringList InEveryLangage(const std::function<QStringList(int langage)>& find)
{
    QStringList named;
    // Language indices run from 0 to Count minus 1 and pick the names; for example, "X is empty"
    // found in language 1 becomes "French: X is empty".
    for (int langage = 0; langage < Langages::Count; ++langage)
        for (const QString& line : find(langage))
            named << QString::fromLatin1(kLangageNames[size_t(langage)]) + QStringLiteral(": ") + line;
    return named;
}

bool NoneFound(const QStringList& found)
{
    for (const QString& line : found)
        qWarning("%s", qPrintable(line));
    return found.isEmpty();
}

QString TextPlace(const QString& structName, size_t slot, size_t count, const std::vector<const char*>& keys)
{
    // The slot is shown counting from 1; for example, slot 2 of 5 reads "text 3 of 5".
    QString place = QStringLiteral("%1: text %2 of %3").arg(structName).arg(slot + 1).arg(count);
    // The loop walks back from slot - 1 to 0, and slot 0 ends it at once without wrapping; the
    // nearest row before wins, then the nearest after, and otherwise the place stands alone.
    for (size_t before = slot; before-- > 0;)
        if (keys[before])
            return place + QStringLiteral(", declared after the one of row \"%1\",").arg(keys[before]);
    for (size_t after = slot + 1; after < count; ++after)
        if (keys[after])
            return place + QStringLiteral(", declared before the one of row \"%1\",").arg(keys[after]);
    return place;
}

} // namespace TextChecks
