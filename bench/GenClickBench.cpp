// Time from a press of "Сгенерировать" to the name in the field: a mouse
// click through Qt's event delivery, the engine, and the field's new text.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "Program.h"
#include "ProgramWindows.h"

// Qt Test runs pressToName once for each data row, and all rows share the one set of windows that
// initTestCase builds and shows, so a row starts from the form as the previous row left it.
class GenClickBench : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InitialiseApplication(ApplicationTitle));
        windows = std::make_unique<ProgramWindows>(skaldrun::SeededGenerator::FromClock());
        windows->form1.SetVisible(true);
        // Waiting here keeps the window's first showing out of the measured clicks.
        QVERIFY(QTest::qWaitForWindowExposed(&windows->form1));
    }

    void cleanupTestCase()
    {
        // Destroys the windows before the shutdown call, the reverse of the set-up order.
        windows.reset();
        ShutDownApplication();
    }

    void pressToName_data()
    {
        QTest::addColumn<int>("race");
        QTest::addColumn<bool>("nickname");
        QTest::addRow("Alliance") << 0 << false;
        QTest::addRow("Alliance+nickname") << 0 << true;
        QTest::addRow("Undead+nickname") << 3 << true;
    }

    void pressToName()
    {
        QFETCH(int, race);
        QFETCH(bool, nickname);
        Tform1& form1 = windows->form1;
        // The race column is an index here: 3 picks undead.
        QRadioButton* races[] = {form1.human, form1.nightelfes, form1.orcs, form1.undead};
        QTest::mouseClick(races[race], Qt::LeftButton);
        // A click toggles the box, so it is clicked only on a mismatch: the third row finds it
        // already checked by the second.
        if (form1.nicc->isChecked() != nickname)
            QTest::mouseClick(form1.nicc, Qt::LeftButton);
        QBENCHMARK
        {
            QTest::mouseClick(form1.gen, Qt::LeftButton);
        }
        QVERIFY(!form1.name->text().isEmpty());
    }

private:
    std::unique_ptr<ProgramWindows> windows;
};

QTEST_MAIN(GenClickBench)
#include "GenClickBench.moc"
