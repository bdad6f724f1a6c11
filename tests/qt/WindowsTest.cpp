// The windows as a user meets them, driven by mouse and key events on the
// offscreen platform: the warning, names in the field, the check box, the
// dialogs and the main window they disable, and the keyboard alone.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "BuiltWindow.h"
#include "NameShapes.h"
#include "Program.h"
#include "ProgramWindows.h"

namespace {

// Takes a step every few milliseconds, from the event loop, until the step
// says it is done: so a test sees and answers the windows that run an event
// loop of their own, a modal box or a menu, while they are up.
class Poll {
public:
    // The first step runs from the event loop about 5 ms later, never inside the constructor, so
    // the caller can finish setting up or enter a modal loop first. Destroying the Poll destroys
    // its timer and so ends the polling, even if the step was never done.
    explicit Poll(std::function<bool()> step)
        : step_(std::move(step))
    {
        timer_.setInterval(5);
        // The lambda keeps a pointer to this object, and the connection lives as long as the
        // timer, which is a member: neither outlives the Poll.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (step_())
                timer_.stop();
        });
        timer_.start();
    }

private:
    std::function<bool()> step_;
    QTimer timer_;
};

// What a message box showed before the test dismissed it with its button.
struct SeenMessageBox {
    // Stays false until a box was found; the other fields mean something only after that.
    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QPoint centre;
    QPoint screenCentre;
    int width = 0;
};

// Watches for a modal message box while it lives: notes what the box shows and
// clicks its button, so a test can go on past the box's modal loop.
class MessageBoxWatcher {
public:
    const SeenMessageBox& seen() const { return seen_; }

private:
    // One step of the poll. It returns false, to be called again, until the active modal widget is
    // a visible message box; after answering one box it returns true and the timer stops. A
    // watcher therefore answers a single box, and a second box needs a new watcher.
    bool answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return false;
        // Everything is noted before the click, because the click ends the box's modal loop and
        // the box may be gone afterwards.
        seen_.seen = true;
        seen_.text = box->text();
        seen_.title = box->windowTitle();
        seen_.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen_.buttons << button->text();
        seen_.centre = box->frameGeometry().center();
        seen_.width = box->width();
        seen_.screenCentre = box->screen()->availableGeometry().center();
        // The first button is pressed, whatever its text; the texts of all the buttons are in the
        // notes for the test to compare.
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        return true;
    }

    SeenMessageBox seen_;
    // Declared after the notes so that it is made last and destroyed first: no step can run while
    // the notes do not exist.
    Poll poll_{[this] { return answer(); }};
};

// Fails the test, and dismisses the box, if any message box shows up meanwhile.
class NoMessageBoxExpected {
public:
    // The check runs when the object goes out of scope, so the scope sets how long boxes are
    // forbidden. A failure here is recorded for the running test but returns from this destructor
    // only; the statements after the scope still run.
    ~NoMessageBoxExpected()
    {
        QVERIFY2(!watcher_.seen().seen, qPrintable("unexpected message: " + watcher_.seen().text));
    }

private:
    MessageBoxWatcher watcher_;
};

// Reads the entries of the popup menu that a right click opens, then closes
// it.
class PopupMenuReader {
public:
    const QStringList& entries() const { return entries_; }
    bool seen() const { return seen_; }

private:
    // One step of the poll: false until a popup menu is visible, then it copies the entries and
    // closes the menu. Separators are left out, as they have no text to check.
    bool read()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !menu->isVisible())
            return false;
        seen_ = true;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries_ << action->text();
        menu->close();
        return true;
    }

    bool seen_ = false;
    QStringList entries_;
    // Last for the same reason as in the message box watcher: the step writes to the two members
    // above.
    Poll poll_{[this] { return read(); }};
};

// One Cyrillic letter is enough, since a menu entry may also carry a shortcut in Latin letters,
// such as Ctrl+C. An empty text gives false.
bool hasCyrillicLetter(const QString& text)
{
    return std::any_of(
        text.begin(), text.end(), [](QChar letter) { return letter.script() == QChar::Script_Cyrillic; });
}

// The caption of a control, and the rect the style leaves it inside the
// control; empty for a control without one.
std::pair<QString, QRect> captionAndRoom(QWidget* control)
{
    // Asks the style, as the control's own painting does, for the part left to the text: initFrom
    // copies the control's rect, state and font metrics into the option, and the indicator or the
    // button's border is then taken off by the style.
    auto roomOf = [control](QStyle::SubElement element, const QString& text) {
        QStyleOptionButton option;
        option.initFrom(control);
        option.text = text;
        return control->style()->subElementRect(element, &option, control);
    };
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return {box->text(), roomOf(QStyle::SE_CheckBoxContents, box->text())};
    if (auto* radio = qobject_cast<QRadioButton*>(control))
        return {radio->text(), roomOf(QStyle::SE_RadioButtonContents, radio->text())};
    if (auto* button = qobject_cast<QPushButton*>(control))
        return {button->text(), roomOf(QStyle::SE_PushButtonContents, button->text())};
    // A label has no indicator to take off, so the room is its contents rect.
    if (auto* label = qobject_cast<QLabel*>(control))
        return {label->text(), label->contentsRect()};
    // The empty caption tells everyCaptionShowsWhole to pass over this control, as it does for the
    // edit field and the group box.
    return {};
}

// Types any text, Cyrillic included, as key presses carrying that text.
void type(QWidget* widget, const QString& text)
{
    // Each QChar becomes one press and one release. The key code is unknown and the text does the
    // work, so no keyboard layout is needed. A character outside the basic plane would be split
    // into two presses.
    for (QChar letter : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The race the design's radio button of that caption chooses.
skaldrun::RaceCode raceOf(const QString& caption)
{
    // The expected race is taken from the design's table, not from the window, so a button wired
    // to another race shows up as a difference. A caption that no radio button has gives None.
    for (const Design::Control& control : Design::Form1Design.controls)
        if (control.kind == Design::Kind::RadioButton && Design::text(control.caption) == caption)
            return control.race;
    return skaldrun::RaceCode::None;
}

bool holdsNameOf(QLineEdit* field, skaldrun::RaceCode race, bool nicknameWanted)
{
    // toStdString gives UTF-8, the encoding in which the engine's names are compared.
    return IsNameOf(race, nicknameWanted, field->text().toStdString());
}

// The texts of the labels at any depth, in the order findChildren meets them. Two lists are equal
// only if no label was added, lost, moved in that order or changed in between.
QStringList labelTexts(QWidget* window)
{
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace

// Qt Test runs the private slots as cases: initTestCase once, then init, the case and cleanup for
// every case and for every row of a case with data, and cleanupTestCase at the end. A slot ending
// in _data supplies the rows for the slot of the same name and runs before init, so it must not
// touch the windows. Since each case gets new windows, no case depends on what another one chose,
// typed or moved.
class WindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // If this fails, Qt Test runs none of the cases, which could not do without the application's
    // set-up.
    void initTestCase() { QVERIFY(InitialiseApplication(ApplicationTitle)); }

    void cleanupTestCase() { ShutDownApplication(); }

    // Fresh windows for every case, the main window shown as start-up shows
    // it, and the same names every run, so that a failure shows again.
    void init()
    {
        // The object owns all three windows, and the pointers set below lead into it. The seed is
        // fixed, so the same presses in a case draw the same names in every run.
        windows = std::make_unique<ProgramWindows>(skaldrun::SeededGenerator(20071014));
        form1 = &windows->form1;
        aboutdialog = &windows->aboutdialog;
        Autors = &windows->Autors;
        form1->SetVisible(true);
        // Focus and the active window are checked throughout, and they are settled only once the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(form1));
    }

    // Destroys the windows of this case. The plain pointers are stale from here until init sets
    // them again.
    void cleanup() { windows.reset(); }

    void startsWithNothingChosenAndFocusOnGenerate()
    {
        QCOMPARE(form1->windowTitle(), QStringLiteral("Skaldrun V 1.0"));
        QCOMPARE(form1->windowHandle()->title(), QStringLiteral("Skaldrun V 1.0"));
        for (QRadioButton* race : {form1->human, form1->nightelfes, form1->orcs, form1->undead})
            QVERIFY(!race->isChecked());
        QVERIFY(!form1->nicc->isChecked());
        QVERIFY(form1->name->text().isEmpty());
        QVERIFY(!form1->name->isReadOnly());
        // The later keyboard cases count their Tab presses from this button, so they rest on this
        // starting point.
        QCOMPARE(QApplication::focusWidget(), form1->gen);
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::None);
        QCOMPARE(form1->name->accessibleName(), QStringLiteral("Имя героя"));
        // Asked a second time through the accessibility interface, which is what a screen reader
        // reads, and not just the widget's property.
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form1->name);
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Имя героя"));
        QVERIFY(!aboutdialog->isVisible());
        QVERIFY(!Autors->isVisible());
    }

    void everyWindowShowsTheProgramIcon()
    {
        const QImage icon
            = QImage(QStringLiteral(SKALDRUN_ICON_SOURCE)).convertToFormat(QImage::Format_ARGB32);
        // With a source of exactly 32 by 32, the pixmap asked for below needs no scaling, so the
        // pictures can be compared pixel for pixel. Both are converted to ARGB32 because images of
        // different formats could differ for that reason alone.
        QCOMPARE(icon.size(), QSize(32, 32));
        for (QWidget* window : {static_cast<QWidget*>(form1), static_cast<QWidget*>(aboutdialog),
                 static_cast<QWidget*>(Autors)}) {
            const QImage shown
                = window->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(shown, icon);
        }
    }

    void enterPressesNoButtonOutsideOne()
    {
        // A race is chosen first, so that an Enter that did reach the generate button would put a
        // name in the field. Without a race it would open the warning instead, which the watcher
        // below would report.
        click(form1->human);
        click(form1->name);
        NoMessageBoxExpected none;
        for (QWidget* focus : {static_cast<QWidget*>(form1->name), static_cast<QWidget*>(form1->nicc)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClick(focus, Qt::Key_Enter);
        }
        QVERIFY2(form1->name->text().isEmpty(), "Enter outside a button generates nothing");
        QVERIFY(form1->isEnabled());
        // A default button would take Enter from other controls of its window, so none may be one.
        for (QPushButton* button : form1->findChildren<QPushButton*>())
            QVERIFY(!button->isDefault());
    }

    void warnsEveryTimeUntilARaceIsChosen()
    {
        click(form1->name);
        type(form1->name, QStringLiteral("своё имя"));
        // Two presses by mouse and the third by keyboard, to show that the warning is not given
        // just once and does not depend on how the button is pressed.
        for (int press = 0; press < 3; ++press) {
            // Made before the press, because the press runs the box's modal loop and nothing after
            // it would be reached while the box is up. Each pass needs its own watcher, as one
            // answers a single box.
            MessageBoxWatcher watcher;
            const SeenMessageBox& seen = watcher.seen();
            if (press == 2) {
                form1->gen->setFocus();
                QTest::keyClick(form1->gen, Qt::Key_Space);
            } else {
                click(form1->gen);
            }
            QTRY_VERIFY(seen.seen);
            QCOMPARE(seen.text, Design::text(Design::NoRaceWarning));
            QCOMPARE(seen.title, QStringLiteral("Skaldrun"));
            QCOMPARE(seen.icon, QMessageBox::NoIcon);
            QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
            // The distance is the sum across and down: 2 and 2 pixels off still pass, 3 and 2 do
            // not.
            QVERIFY2(
                (seen.centre - seen.screenCentre).manhattanLength() <= 4, "the box is centred on the screen");
            // Room for the caption in a bold title font beside the frame's
            // icon and its three buttons.
            QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            titleFont.setBold(true);
            const QFontMetrics title(titleFont);
            // The least width comes from the design's own formula, fed with the title's width and
            // height in the bold font. The style may make the box wider but not narrower.
            QVERIFY2(
                seen.width >= Design::MessageBoxWidth(title.horizontalAdvance(seen.title), title.height()),
                qPrintable(QStringLiteral("the box is %1 pixels wide").arg(seen.width)));
            // A press that ends in the warning must leave the user's own text in the field.
            QCOMPARE(form1->name->text(), QStringLiteral("своё имя"));
        }
    }

    void theWarningComesBackWhenMinimised()
    {
        // Minimises the box as a window manager may, then waits for it to
        // come back before pressing its button; one that stays away is
        // dismissed after a while, so that the test can fail.
        bool minimised = false;
        bool cameBack = false;
        QElapsedTimer away;
        const Poll poll([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return false;
            if (!minimised) {
                box->showMinimized();
                // Read back from the box and not assumed: if it is not minimised yet, the flag
                // stays false and the next step tries again. The clock starts over with each try.
                minimised = box->isMinimized();
                away.start();
                return false;
            }
            cameBack = !box->isMinimized();
            // Up to three seconds the step only looks. After that it goes on to the click with
            // cameBack still false, so that the modal loop ends and the test fails instead of
            // hanging.
            if (!cameBack && away.elapsed() < 3000)
                return false;
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            return true;
        });
        click(form1->gen);
        // Both flags are read without waiting, which relies on the click returning only after the
        // box was dismissed.
        QVERIFY(minimised);
        QVERIFY(cameBack);
    }

    // One button for each of the four races, showing the caption that
    // skaldrun-names and the JS module take for the race it chooses.
    void raceButtonsShowEachRaceOnceByItsCaption()
    {
        std::vector<skaldrun::RaceCode> chosen;
        for (QRadioButton* button : form1->GroupBox1->findChildren<QRadioButton*>()) {
            click(button);
            // The button's caption, looked up by name in the engine, must give the very race that
            // the click selected.
            QCOMPARE(skaldrun::RaceNamed(button->text().toStdString()), form1->behaviour.SelectedRace());
            chosen.push_back(form1->behaviour.SelectedRace());
        }
        // The buttons come in the order the window made them, so the races are sorted before
        // comparing; the expected list must stand in rising order of the codes. Comparing whole
        // lists catches a race that is missing and one that is there twice.
        std::sort(chosen.begin(), chosen.end());
        QVERIFY(chosen
            == (std::vector<skaldrun::RaceCode>{skaldrun::RaceCode::Alliance, skaldrun::RaceCode::NightElves,
                skaldrun::RaceCode::Horde, skaldrun::RaceCode::Undead}));
    }

    void eachRaceGivesNamesOfItsRecipe_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("nickname");
        // Two rows for each radio button of the design, one without and one with a nickname, named
        // after the control: "human" and "human with nickname". A button added to the design gets
        // its rows by itself.
        for (const Design::Control& control : Design::Form1Design.controls) {
            if (control.kind != Design::Kind::RadioButton)
                continue;
            QTest::addRow("%s", control.name) << Design::text(control.caption) << false;
            QTest::addRow("%s with nickname", control.name) << Design::text(control.caption) << true;
        }
    }

    void eachRaceGivesNamesOfItsRecipe()
    {
        QFETCH(QString, caption);
        QFETCH(bool, nickname);
        const skaldrun::RaceCode race = raceOf(caption);
        QRadioButton* button = nullptr;
        for (QRadioButton* candidate : form1->GroupBox1->findChildren<QRadioButton*>())
            if (candidate->text() == caption)
                button = candidate;
        // Stops here if the design has a caption that no button shows, since the pointer is used
        // from now on.
        QVERIFY(button != nullptr);

        click(button);
        QVERIFY(button->isChecked());
        QCOMPARE(form1->behaviour.SelectedRace(), race);
        QVERIFY2(form1->name->text().isEmpty(), "choosing a race does not generate");
        if (nickname)
            click(form1->nicc);
        // Names may repeat, so the test asks for more than 10 different ones among 50 and not for
        // 50. One name drawn over and over would pass the check of its shape but fail this count.
        QSet<QString> distinct;
        for (int press = 0; press < 50; ++press) {
            click(form1->gen);
            QVERIFY2(holdsNameOf(form1->name, race, nickname), qPrintable(form1->name->text()));
            distinct.insert(form1->name->text());
        }
        QVERIFY2(distinct.size() > 10, "each press draws a fresh name");
    }

    void checkBoxAndRaceTakeEffectAtTheNextPress()
    {
        click(form1->orcs);
        click(form1->gen);
        QVERIFY(holdsNameOf(form1->name, skaldrun::RaceCode::Horde, false));

        const QString shown = form1->name->text();
        click(form1->nicc);
        // Ticking the box must not redraw or lengthen the name already shown; the next press does
        // that.
        QCOMPARE(form1->name->text(), shown);
        click(form1->gen);
        QVERIFY(holdsNameOf(form1->name, skaldrun::RaceCode::Horde, true));

        const QString withNickname = form1->name->text();
        click(form1->undead);
        // The second click on the check box clears it, so the next name is one of the new race
        // without a nickname.
        click(form1->nicc);
        QCOMPARE(form1->name->text(), withNickname);
        click(form1->gen);
        QVERIFY(holdsNameOf(form1->name, skaldrun::RaceCode::Undead, false));
    }

    void typedOrPastedTextIsReplacedWhole()
    {
        click(form1->human);
        click(form1->name);
        // Tags, an ampersand and quotes, to show that the field keeps them as plain characters and
        // does not read them as markup or as a shortcut mark.
        const QString typed = QStringLiteral("Что угодно, хоть <b>разметка</b> & 'кавычки'");
        type(form1->name, typed);
        QCOMPARE(form1->name->text(), typed);
        // The field takes all that is pasted, as the Win32 one does.
        const QString pasted(1000000, QChar(u'ж'));
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(form1->name, Qt::Key_V, Qt::ControlModifier);
        // A QLineEdit takes 32767 characters unless told otherwise, so this sum holds only while
        // the field's limit is raised. The paste goes in after the typed text, hence both sizes.
        QCOMPARE(form1->name->text().size(), typed.size() + pasted.size());

        click(form1->gen);
        // On failure only the first 80 characters are printed, as the field could still hold the
        // million pasted ones.
        QVERIFY2(holdsNameOf(form1->name, skaldrun::RaceCode::Alliance, false),
            qPrintable(form1->name->text().left(80)));
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::Alliance);
    }

    // In the fonts at hand: with the fonts the package depends on alone, this
    // is how an install without recommended packages looks.
    void everyCaptionShowsWhole()
    {
        // Each window with the button that opens it; the main window has none because init has
        // shown it already.
        const std::pair<QWidget*, QPushButton*> windows[]
            = {{form1, nullptr}, {aboutdialog, form1->About}, {Autors, form1->Avtor}};
        QStringList cut;
        for (const auto& [window, opener] : windows) {
            if (opener != nullptr) {
                click(opener);
                QVERIFY(QTest::qWaitForWindowExposed(window));
            }
            // Nested controls are included, such as the radio buttons inside the group box.
            for (QWidget* control : window->findChildren<QWidget*>()) {
                const auto [caption, room] = captionAndRoom(control);
                if (caption.isEmpty())
                    continue;
                const QFontMetrics metrics(control->font());
                // The room is in the control's own coordinates and is moved into the window's, so
                // that a control reaching past the window's edge counts as cut even if its text
                // fits inside the control.
                const QRect shown(control->mapTo(window, room.topLeft()), room.size());
                // A caption 100 pixels wide in a room of 90 is cut, and so is a line taller than
                // its room.
                if (metrics.horizontalAdvance(caption) > room.width() || metrics.height() > room.height()
                    || !window->rect().contains(shown))
                    cut << caption + QStringLiteral(" in ") + QFontInfo(control->font()).family();
            }
            // Closing enables the main window again; otherwise the click on the next opener would
            // do nothing.
            if (opener != nullptr)
                window->close();
        }
        // Judged after the loops, so that one run lists every cut caption with the font it was
        // drawn in.
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut: ") + cut.join(QStringLiteral(", "))));
    }

    // Where a design's face is missing, as Roman is everywhere, the windows
    // draw with the stand-in that the web page draws with too.
    void missingFacesDrawAsTheirStandIns()
    {
        // QFontInfo tells the family that is really used, where the QFont would just repeat the
        // one asked for.
        QCOMPARE(
            QFontInfo(Design::toQFont(Design::Roman27Bold)).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(Design::toQFont(Design::Roman27)).family(), QStringLiteral("Liberation Serif"));
    }

    // With the frame given below, the main window's 386 by 290 inside stand for 394 by 324
    // outside, and the first dialog's 283 by 213 for 291 by 247.
    void windowSizesAreAsDesigned()
    {
        // Outer sizes less Windows XP's frame: 8 pixels wide, 34 high.
        QCOMPARE(form1->size(), QSize(386, 290));
        // Equal limits fix the size, so the resize that follows must have no effect.
        QCOMPARE(form1->minimumSize(), form1->maximumSize());
        form1->resize(600, 500);
        QCOMPARE(form1->size(), QSize(386, 290));
        QCOMPARE(form1->pos(), QPoint(322, 212));

        QCOMPARE(aboutdialog->size(), QSize(283, 213));
        QCOMPARE(aboutdialog->minimumSize(), aboutdialog->maximumSize());
        aboutdialog->resize(400, 400);
        QCOMPARE(aboutdialog->size(), QSize(283, 213));

        QCOMPARE(Autors->size(), QSize(283, 251));
        // This dialog, unlike the other two windows, can be resized, and takes the new size as it
        // is.
        Autors->resize(400, 350);
        QCOMPARE(Autors->size(), QSize(400, 350));
    }

    void dialogsDisableTheMainWindowUntilClosed_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("closing");
        // Two dialogs by four ways of closing give eight rows.
        for (const char* dialog : {"about", "authors"})
            for (const char* closing : {"ok click", "ok space", "ok enter", "close box"})
                QTest::addRow("%s, %s", dialog, closing) << dialog << closing;
    }

    void dialogsDisableTheMainWindowUntilClosed()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, closing);
        const bool about = dialog == QStringLiteral("about");
        // The cast gives both branches one pointer type, as the two dialog classes have only their
        // base in common.
        SecondaryWindow* window = about ? static_cast<SecondaryWindow*>(aboutdialog) : Autors;

        click(about ? form1->About : form1->Avtor);
        QPushButton* ok = about ? aboutdialog->Button1 : Autors->BitBtn1;
        // Spelled by code point because these two Cyrillic letters look like Latin ones on screen.
        QCOMPARE(ok->text(), QString::fromUtf16(u"\u041E\u043A"));
        QVERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!form1->isEnabled());
        QVERIFY2(window->isEnabled() && ok->isEnabled(), "the dialog stays usable");
        // The dialog is no child of the main window. What ties them is the transient parent of
        // their native windows, by which a window manager keeps the dialog above the main one.
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowType(), Qt::Dialog);
        QCOMPARE(window->windowHandle()->transientParent(), form1->windowHandle());

        if (closing == QStringLiteral("ok click")) {
            click(ok);
        } else if (closing == QStringLiteral("ok space")) {
            // Waiting for the focus shows that Space works at once, with no click or Tab before
            // it.
            QTRY_COMPARE(QApplication::focusWidget(), ok);
            QTest::keyClick(ok, Qt::Key_Space);
        } else if (closing == QStringLiteral("ok enter")) {
            QTest::keyClick(ok, Qt::Key_Return);
        } else {
            // What the close box, Alt+F4 and the window menu all ask of a window.
            window->windowHandle()->close();
        }
        // Closing and activation may need turns of the event loop, so these checks wait. The main
        // window must by then be enabled, or it could not take the focus back.
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(form1->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), form1);
        // The focus returns to the button that opened the dialog, so a keyboard user goes on from
        // the same place.
        QCOMPARE(QApplication::focusWidget(), about ? form1->About : form1->Avtor);
    }

    void escapeClosesNeitherDialog()
    {
        const std::pair<QPushButton*, SecondaryWindow*> dialogs[]
            = {{form1->About, aboutdialog}, {form1->Avtor, Autors}};
        for (const auto& [opener, dialog] : dialogs) {
            click(opener);
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            // Escape is sent to the focused control and then to the dialog itself, so that neither
            // a control passing the key on nor the dialog's own handling closes it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            QVERIFY(!form1->isEnabled());
            // Closing from code must enable the main window just as the button does; the next
            // round also needs that to press its opener.
            dialog->close();
            QVERIFY(form1->isEnabled());
        }
    }

    void disabledMainWindowIgnoresClicksKeysAndClosing()
    {
        // A race and a name come first, so that a click or key that got through would change
        // something the checks below can see.
        click(form1->orcs);
        click(form1->gen);
        const QString shown = form1->name->text();
        click(form1->About);
        QVERIFY(!form1->isEnabled());
        {
            // The block bounds the watch: its end runs the check for a message box, after the
            // posted events have been handled.
            NoMessageBoxExpected none;
            click(form1->gen);
            click(form1->human);
            click(form1->Avtor);
            click(form1->nicc);
            QTest::keyClick(form1->name, Qt::Key_Backspace);
            type(form1->name, QStringLiteral("ввод"));
            // The events go in at once, and a box one of them opened would
            // run its loop inside that call, where the watcher sees it; what
            // they may have posted runs here.
            QCoreApplication::processEvents();
        }
        QCOMPARE(form1->name->text(), shown);
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::Horde);
        QVERIFY(!form1->nicc->isChecked());
        QVERIFY2(!Autors->isVisible(), "the other dialog cannot open meanwhile");

        // Asks the native window to close, as its close box would. The disabled main window has to
        // refuse, and the open dialog stays.
        form1->windowHandle()->close();
        QVERIFY(form1->isVisible());
        QVERIFY(aboutdialog->isVisible());
    }

    void minimisedDialogComesBackWhenTheMainWindowIsActivated()
    {
        click(form1->Avtor);
        QVERIFY(QTest::qWaitForWindowActive(Autors));
        Autors->showMinimized();
        QTRY_VERIFY(Autors->isMinimized());
        // Activating the disabled main window is what a user does by picking it in the task bar.
        // It must bring the dialog back, or neither window could be used.
        form1->activateWindow();
        QTRY_VERIFY(!Autors->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(Autors));
        QVERIFY(!form1->isEnabled());
    }

    void hiddenDialogKeepsItsPlaceAndSize()
    {
        click(form1->Avtor);
        // A place and a size other than the first ones, so that a dialog set up anew on opening
        // would be noticed.
        Autors->move(100, 120);
        Autors->resize(350, 300);
        click(Autors->BitBtn1);
        QVERIFY(!Autors->isVisible());
        click(form1->Avtor);
        QCOMPARE(Autors->pos(), QPoint(100, 120));
        QCOMPARE(Autors->size(), QSize(350, 300));
        click(Autors->BitBtn1);

        click(form1->About);
        // The designed place holds at the first opening alone; after the move the second opening
        // must show the new one.
        QCOMPARE(aboutdialog->pos(), QPoint(242, 192));
        aboutdialog->move(50, 60);
        click(aboutdialog->Button1);
        click(form1->About);
        QCOMPARE(aboutdialog->pos(), QPoint(50, 60));
        click(aboutdialog->Button1);
    }

    void tabFollowsTheDesignedOrder()
    {
        // Starts with the focused button, then adds one widget for each of seven Tabs. The round
        // has six stops, so the seventh and eighth entries are the first two again, which shows
        // that it closes.
        QList<QWidget*> order{QApplication::focusWidget()};
        for (int step = 0; step < 7; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        // The group of races is a single stop: with none chosen, Tab lands on its first button and
        // then leaves the group.
        const QList<QWidget*> expected{form1->gen, form1->name, form1->nicc, form1->human, form1->About,
            form1->Avtor, form1->gen, form1->name};
        QCOMPARE(order, expected);
    }

    void keyboardAloneMakesAndCopiesAName()
    {
        // Keys go to whatever has the focus at that moment, so a wrong focus leads the rest of the
        // test astray as it would a user.
        auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form1->nicc);
        press(Qt::Key_Space);
        QVERIFY(form1->nicc->isChecked());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form1->human);
        press(Qt::Key_Space);
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::Alliance);
        // Arrow keys move through the group and check the race they land on.
        press(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form1->nightelfes);
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::NightElves);
        // From the night elves one Down reaches the orcs and the next the undead; the Left after
        // them goes one back, to the orcs.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::Undead);
        press(Qt::Key_Left);
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::Horde);

        // Back from the checked orcs button over the check box and the field to the generate
        // button: three steps, as the group again counts as one.
        for (int step = 0; step < 3; ++step)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form1->gen);
        press(Qt::Key_Return);
        QVERIFY2(holdsNameOf(form1->name, skaldrun::RaceCode::Horde, true), qPrintable(form1->name->text()));
        // Both keys have to press the focused button, Return as well as Space, and the name
        // carries a nickname because the box was ticked above.
        press(Qt::Key_Space);
        QVERIFY2(holdsNameOf(form1->name, skaldrun::RaceCode::Horde, true), qPrintable(form1->name->text()));

        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form1->name);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        // Select All and Copy through the keyboard put the whole name on the clipboard, not just a
        // part of it.
        QCOMPARE(QApplication::clipboard()->text(), form1->name->text());

        // Into a dialog and back by keyboard: the focus returns where it was.
        press(Qt::Key_Tab);
        // Three Tabs in all from the field: the check box, the checked race, then the button that
        // opens the dialog.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form1->About);
        press(Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), aboutdialog->Button1);
        press(Qt::Key_Space);
        QVERIFY(!aboutdialog->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), form1->About);
    }

    // As on Windows: the arrows follow the group's tab order, Down and Right
    // forwards, Up and Left back, round from the last to the first.
    void arrowsMoveThroughTheRacesInTabOrder_data()
    {
        QTest::addColumn<int>("key");
        // Buttons are given by name, since the windows of a case do not exist yet when its rows
        // are made. The key is stored as an int and cast back in the test.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("reached");
        const struct {
            Qt::Key key;
            const char* start;
            const char* reached;
        } cases[] = {
            {Qt::Key_Down, "human", "nightelfes"},
            {Qt::Key_Down, "nightelfes", "orcs"},
            {Qt::Key_Down, "orcs", "undead"},
            {Qt::Key_Down, "undead", "human"},
            {Qt::Key_Right, "human", "nightelfes"},
            {Qt::Key_Right, "undead", "human"},
            {Qt::Key_Up, "human", "undead"},
            {Qt::Key_Up, "orcs", "nightelfes"},
            {Qt::Key_Left, "nightelfes", "human"},
            {Qt::Key_Left, "undead", "orcs"},
        };
        // The row's name is built from the key's own name, as in "Down from human", so a failure
        // tells the direction and the start.
        for (const auto& c : cases)
            QTest::addRow("%s from %s", QKeySequence(c.key).toString().toLatin1().constData(), c.start)
                << int(c.key) << QString::fromLatin1(c.start) << QString::fromLatin1(c.reached);
    }

    void arrowsMoveThroughTheRacesInTabOrder()
    {
        QFETCH(int, key);
        QFETCH(QString, start);
        QFETCH(QString, reached);
        // Turns a row's name into the button of this case's window. An unknown name gives null;
        // the cast there keeps the lambda's return type the same on both paths.
        auto button = [this](const QString& name) {
            const std::pair<const char*, QRadioButton*> buttons[] = {{"human", form1->human},
                {"nightelfes", form1->nightelfes}, {"orcs", form1->orcs}, {"undead", form1->undead}};
            for (const auto& [named, made] : buttons)
                if (name == QLatin1String(named))
                    return made;
            return static_cast<QRadioButton*>(nullptr);
        };
        // Focus alone checks no button, so the race found after the key press is the arrow's
        // doing.
        button(start)->setFocus();
        QTest::keyClick(button(start), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), button(reached));
        QVERIFY(button(reached)->isChecked());
        // The expected race comes from the design by the control's name, which also checks that
        // the button is wired to the race the design gives it.
        QCOMPARE(form1->behaviour.SelectedRace(),
            Design::ControlNamed(Design::Form1Design, reached.toStdString()).race);
    }

    void anArrowChoosesTheRaceItReachesFromTheStart()
    {
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Three Tabs from the generate button pass the field and the check box and land here with
        // no race chosen yet.
        QCOMPARE(QApplication::focusWidget(), form1->human);
        QCOMPARE(form1->behaviour.SelectedRace(), skaldrun::RaceCode::None);
        QTest::keyClick(form1->human, Qt::Key_Down);
        QVERIFY(!form1->human->isChecked());
        // Which button the arrow reaches from an unchecked group is left open here; what counts is
        // that it leaves the first one and that the button reached is checked and selects its
        // race.
        QVERIFY(QApplication::focusWidget() != form1->human);
        auto* reached = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        QVERIFY(reached != nullptr);
        QVERIFY2(reached->isChecked(), qPrintable(reached->text()));
        QCOMPARE(form1->behaviour.SelectedRace(), raceOf(reached->text()));
        QVERIFY2(form1->name->text().isEmpty(), "choosing a race does not generate");
    }

    void theFieldsOwnMenuIsInRussian()
    {
        // Puts a name in the field, because the entries that apply depend on whether there is
        // text.
        click(form1->human);
        click(form1->gen);
        // Already polling when the event goes in, so the menu is read and closed whether or not
        // opening it blocks.
        PopupMenuReader menu;
        // What a right click on the field becomes.
        const QPoint inside = form1->name->rect().center();
        // The event needs the point twice, inside the field and on the screen, where the menu is
        // placed.
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, form1->name->mapToGlobal(inside));
        QApplication::sendEvent(form1->name, &event);
        QTRY_VERIFY(menu.seen());
        // Undo, Redo, Cut, Copy, Paste, Delete and Select All, in the field's
        // state: at least those that apply to a name.
        QVERIFY2(menu.entries().size() >= 5, qPrintable(menu.entries().join(QStringLiteral(", "))));
        // Each entry is checked by itself, so a single untranslated one fails and is named in the
        // message.
        for (const QString& entry : menu.entries())
            QVERIFY2(hasCyrillicLetter(entry), qPrintable(entry));
    }

    void windowsTellScreenReadersWhatTheyAre()
    {
        const std::tuple<QWidget*, const Design::Window&, QAccessible::Role> windows[]
            = {{form1, Design::Form1Design, QAccessible::Window},
                {aboutdialog, Design::AboutdialogDesign, QAccessible::Dialog},
                {Autors, Design::AutorsDesign, QAccessible::Dialog}};
        for (const auto& [window, design, role] : windows) {
            // The class the design names, by which the window is recognised.
            QCOMPARE(window->metaObject()->className(), design.className);
            // Checked for null before use, as Qt gives no interface for a widget it cannot
            // describe.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->role(), role);
            QCOMPARE(accessible->text(QAccessible::Name), window->windowTitle());
        }
        QAccessibleInterface* gen = QAccessible::queryAccessibleInterface(form1->gen);
        QCOMPARE(gen->role(), QAccessible::Button);
        QCOMPARE(gen->text(QAccessible::Name), QStringLiteral("Сгенерировать"));
    }

    void repeatedUseLeavesWindowsAsTheyWere()
    {
        // Each dialog has its controls from the first time it opens.
        click(form1->About);
        click(aboutdialog->Button1);
        click(form1->Avtor);
        click(Autors->BitBtn1);
        // Counted after both dialogs were opened once, so that the controls made at a first
        // opening are not taken for ones left behind later.
        const qsizetype widgets = QApplication::allWidgets().size();
        const QStringList aboutTexts = labelTexts(aboutdialog);
        const QStringList authorTexts = labelTexts(Autors);

        click(form1->nightelfes);
        // Ten thousand names from one window; the last must still be a whole name of the chosen
        // race.
        for (int press = 0; press < 10000; ++press)
            click(form1->gen);
        QVERIFY(holdsNameOf(form1->name, skaldrun::RaceCode::NightElves, false));

        // Every round opens and closes both dialogs. A single widget left behind by each opening
        // would add 2000 to the count compared at the end.
        for (int round = 0; round < 1000; ++round) {
            click(form1->About);
            click(aboutdialog->Button1);
            click(form1->Avtor);
            click(Autors->BitBtn1);
        }
        QVERIFY(form1->isEnabled());
        QVERIFY(!aboutdialog->isVisible() && !Autors->isVisible());
        // The texts are compared as well as the count, since labels filled again at each opening
        // could grow or repeat without a new widget.
        QCOMPARE(labelTexts(aboutdialog), aboutTexts);
        QCOMPARE(labelTexts(Autors), authorTexts);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
    }

private:
    // The one owner of the windows: made in init, released in cleanup.
    std::unique_ptr<ProgramWindows> windows;
    // This pointer and the next two are borrowed from the owner above and must not be deleted;
    // they hold good from init to cleanup.
    Tform1* form1 = nullptr;
    Taboutdialog* aboutdialog = nullptr;
    TAutors* Autors = nullptr;
};

// Makes the QApplication before the test object runs, which widgets require.
QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
