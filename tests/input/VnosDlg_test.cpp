// The input dialog, driven as a user drives it: typing into the edits and
// pressing OK, Enter, Cancel and Escape.
#include "input/VnosDlg.h"
#include "tests/support/BuiltInInput.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/StandInMainWindow.h"
#include "tests/support/UserActions.h"

#include "core/stages/Scene.h"
#include "framework/AppGlobals.h"
#include "res/resource.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

using RecordValues = std::array<double, 15>;

// Flattens a record into an array so that whole records can be compared with ==. The order is the
// three x, the three y, the three z, the light, then the colour, which puts red at index 12. A
// member left out here would escape every whole-record check.
constexpr RecordValues ValuesOf(const InputRecord& r)
{
    return {r.x1, r.x2, r.x3, r.y1, r.y2, r.y3, r.z1, r.z2, r.z3, r.lx, r.ly, r.lz, r.red, r.green, r.blue};
}

// Differs from kEarlier in every one of its fifteen places, so a field that was not stored shows
// up in the comparison.
constexpr RecordValues kBuiltIn = ValuesOf(kBuiltInInput);

// What the record held before the test: values confirmed some time earlier.
constexpr InputRecord kEarlier{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// These texts are compared for equality with what the message box shows, so any change in the
// dialog's wording has to be made here too.
const char kNotANumber[] = "Please enter a number.";
const char kNotAPercentage[] = "Please enter a number between 0 and 100.";

// The edits in tab order, what each first shows and where its value goes.
struct Field {
    unsigned id;
    const char* shown;
    // A pointer to member lets one loop reach a different member of the record in each round, as
    // `m_record.*field.member`.
    double InputRecord::*member;
};

// Runs in the same order as ValuesOf and as kAllControls after its two buttons.
const Field kFields[] = {
    {IDC_X1, "300", &InputRecord::x1},  {IDC_X2, "150", &InputRecord::x2},   {IDC_X3, "450", &InputRecord::x3},
    {IDC_Y1, "100", &InputRecord::y1},  {IDC_Y2, "250", &InputRecord::y2},   {IDC_Y3, "250", &InputRecord::y3},
    {IDC_Z1, "0", &InputRecord::z1},    {IDC_Z2, "0", &InputRecord::z2},     {IDC_Z3, "0", &InputRecord::z3},
    {IDC_LX, "130", &InputRecord::lx},  {IDC_LY, "270", &InputRecord::ly},   {IDC_LZ, "75", &InputRecord::lz},
    {IDC_RED, "100", &InputRecord::red}, {IDC_GREEN, "100", &InputRecord::green}, {IDC_BLUE, "100", &InputRecord::blue},
};

// Serves twice: as the set of controls searched for the focus, and in its order as the expected
// tab sequence. The array behind a namespace-scope initializer_list lives as long as the list
// itself.
const std::initializer_list<unsigned> kAllControls{IDOK, IDCANCEL, IDC_X1, IDC_X2, IDC_X3, IDC_Y1, IDC_Y2, IDC_Y3,
                                                   IDC_Z1, IDC_Z2, IDC_Z3, IDC_LX, IDC_LY, IDC_LZ, IDC_RED, IDC_GREEN,
                                                   IDC_BLUE};

using Steps = std::function<void(CVnosDlg&, QDialog&)>;

struct NamedSteps {
    const char* name;
    Steps steps;
};

// What the dialog looked like right after OK was refused.
struct AfterRefusal {
    // The defaults describe a failure: if the steps never run, the dialog counts as closed and no
    // control as focused, and the test's expectations do not hold.
    bool stillOpen = false;
    unsigned focused = 0;
    QString selected;
};

// Points the global input record at a member of the fixture, so each test starts from kEarlier and
// whatever the dialog stores can be read from m_record. The previous pointer is put back at the
// end.
class InputDialogTest : public testing::Test {
protected:
    InputDialogTest()
        : m_previous(std::exchange(g_input, &m_record))
    {
    }

    // The body runs before the members are destroyed, so g_input never points at a dead record.
    ~InputDialogTest() override { g_input = m_previous; }

    // Opens a fresh input dialog and plays `steps` in it as the user.
    int RunDialog(const Steps& steps)
    {
        CVnosDlg dialog;
        // The steps are registered before DoModal, which blocks until the dialog ends. Capturing
        // by reference works because the dialog and the steps outlive that call.
        m_driver.WhenDialogOpens([&](QDialog& window) { steps(dialog, window); });
        return dialog.DoModal();
    }

    // Types each entry, presses OK, notes the state and cancels.
    AfterRefusal RefuseThenCancel(const std::vector<std::pair<unsigned, QString>>& entries)
    {
        AfterRefusal after;
        const int result = RunDialog([&](CVnosDlg& dialog, QDialog& window) {
            // The entries are typed in the order given, so a caller can fill a later field before
            // an earlier one.
            for (const auto& [id, text] : entries)
                TypeInto(dialog, id, text);
            // When OK is refused, a message box runs its own loop inside this click and the driver
            // answers it there. The next line therefore sees the dialog after the box has gone.
            Click(dialog, IDOK);
            // The state has to be read before Cancel is clicked, since that closes the window and
            // moves the focus away.
            after.stillOpen = window.isVisible();
            after.focused = FocusedId(dialog, window, kAllControls);
            after.selected = SelectedTextOf(dialog, after.focused);
            Click(dialog, IDCANCEL);
        });
        // The result must come from Cancel. IDOK here would mean that the dialog had accepted the
        // entries after all.
        EXPECT_EQ(result, IDCANCEL);
        return after;
    }

    std::vector<QString> MessageTexts() const
    {
        std::vector<QString> texts;
        for (const ShownMessage& message : m_driver.Messages())
            texts.push_back(message.text);
        return texts;
    }

    InputRecord m_record = kEarlier;
    InputRecord* m_previous;
    StandInMainWindow m_mainWindow;
    ModalDriver m_driver;
};

TEST_F(InputDialogTest, ConfirmingUnchangedStoresTheBuiltInValues)
{
    const NamedSteps confirmations[] = {
        {"the OK button", [](CVnosDlg& dialog, QDialog&) { Click(dialog, IDOK); }},
        {"Enter where the dialog opens", [](CVnosDlg&, QDialog& window) {
             // The key goes to whichever control received the focus on opening, without clicking
             // anything first.
             QTest::keyClick(window.focusWidget(), Qt::Key_Return);
         }},
        {"Enter in an edit", [](CVnosDlg& dialog, QDialog&) {
             // The click moves the focus into an edit, so that Enter has to confirm from there and
             // not from the button.
             Click(dialog, IDC_Z2);
             QTest::keyClick(dialog.GetDlgItem(IDC_Z2), Qt::Key_Return);
         }},
    };
    for (const NamedSteps& confirm : confirmations) {
        SCOPED_TRACE(confirm.name);
        // Without this reset the second and third rounds would find the built-in values left by
        // the first, and would pass even if nothing were stored.
        m_record = kEarlier;
        EXPECT_EQ(RunDialog(confirm.steps), IDOK);
        EXPECT_EQ(ValuesOf(m_record), kBuiltIn);
    }
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(InputDialogTest, EachFieldGoesToItsOwnPlaceInTheRecord)
{
    // Distinct values show a field wired to the wrong control or member.
    EXPECT_EQ(RunDialog([](CVnosDlg& dialog, QDialog&) {
                  // The fifteen fields get 1.5, 2.5 and so on up to 15.5. The colours come last
                  // with 13.5, 14.5 and 15.5, inside their range of 0 to 100. Halves are exact in
                  // binary, so the values can be compared with ==, and none of them equals a whole
                  // number from kEarlier.
                  double value = 1.5;
                  for (const Field& field : kFields) {
                      TypeInto(dialog, field.id, QString::number(value));
                      value += 1.0;
                  }
                  Click(dialog, IDOK);
              }),
              IDOK);
    // Restarts the same sequence, so each field is checked against the value typed into it.
    double value = 1.5;
    for (const Field& field : kFields) {
        EXPECT_EQ(m_record.*field.member, value) << "control " << field.id;
        value += 1.0;
    }
}

TEST_F(InputDialogTest, OpensWithTheBuiltInValuesEveryTime)
{
    // Compares the text and not the number, so the zero coordinates have to appear as "0" and not
    // as "0.0".
    auto showsBuiltIn = [](const CVnosDlg& dialog) {
        for (const Field& field : kFields)
            EXPECT_EQ(TextOf(dialog, field.id), field.shown) << "control " << field.id;
    };
    RunDialog([&](CVnosDlg& dialog, QDialog&) {
        showsBuiltIn(dialog);
        TypeInto(dialog, IDC_X1, "10");
        TypeInto(dialog, IDC_RED, "50");
        Click(dialog, IDOK);
    });
    // Shows that the first dialog really stored 10 and 50. The second one must open with 300 and
    // 100 all the same, which means that it does not start from the record.
    EXPECT_EQ(m_record.x1, 10.0);
    EXPECT_EQ(m_record.red, 50.0);

    RunDialog([&](CVnosDlg& dialog, QDialog&) {
        showsBuiltIn(dialog);
        Click(dialog, IDCANCEL);
    });
}

TEST_F(InputDialogTest, CancellingKeepsTheRecord)
{
    const NamedSteps cancellations[] = {
        {"the Cancel button", [](CVnosDlg& dialog, QDialog&) { Click(dialog, IDCANCEL); }},
        {"Escape", [](CVnosDlg& dialog, QDialog&) { QTest::keyClick(dialog.GetDlgItem(IDC_Y1), Qt::Key_Escape); }},
        {"the close box", [](CVnosDlg&, QDialog& window) { window.close(); }},
    };
    for (const NamedSteps& cancel : cancellations) {
        SCOPED_TRACE(cancel.name);
        // Typed values, even wrong ones, are dropped without a word.
        const int result = RunDialog([&](CVnosDlg& dialog, QDialog& window) {
            // "999" is a valid number and would be stored if the exchange ran, while "abc" would
            // raise a message. The unchanged record and the empty message list together show that
            // cancelling reads neither.
            TypeInto(dialog, IDC_X1, "999");
            TypeInto(dialog, IDC_Y1, "abc");
            cancel.steps(dialog, window);
        });
        EXPECT_EQ(result, IDCANCEL);
        // The record is not reset between rounds, because no round may change it.
        EXPECT_EQ(ValuesOf(m_record), ValuesOf(kEarlier));
    }
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(InputDialogTest, ARefusedEntryKeepsTheDialogOpenOnThatField)
{
    struct Refusal {
        unsigned id;
        QString text;
        const char* message;
    };
    // The number cases cover trailing letters, an empty text, a negative zero, a decimal comma,
    // and 1e400, which lies beyond the largest double of about 1.8e308. The percentage cases are
    // valid numbers outside 0 to 100, with 100.5 and -1 close to the two bounds.
    const Refusal refusals[] = {
        {IDC_X1, "abc", kNotANumber},
        {IDC_Y2, "12abc", kNotANumber},
        {IDC_LZ, "", kNotANumber},
        {IDC_X2, "-0", kNotANumber},
        {IDC_Y3, "1,5", kNotANumber},
        {IDC_Z3, "1e400", kNotANumber},
        {IDC_LY, QString::fromUtf8("\xD9\xA1\xD9\xA2"), kNotANumber},  // Arabic-Indic digits
        {IDC_RED, "150", kNotAPercentage},
        {IDC_GREEN, "-1", kNotAPercentage},
        {IDC_BLUE, "100.5", kNotAPercentage},
    };
    // The driver lives for the whole test and its list keeps growing, so each round checks that
    // exactly one message was added.
    std::size_t messagesBefore = 0;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE("control " + std::to_string(refusal.id) + ", text \"" + refusal.text.toStdString() + "\"");
        const AfterRefusal after = RefuseThenCancel({{refusal.id, refusal.text}});
        EXPECT_TRUE(after.stillOpen);
        EXPECT_EQ(after.focused, refusal.id);
        // The whole refused text has to be selected, so that the user's next typing replaces it.
        EXPECT_EQ(after.selected, refusal.text);
        // Nothing may be stored even in part. Blue is read last, so when it is refused the
        // fourteen fields before it were fine, and the record still has to be untouched.
        EXPECT_EQ(ValuesOf(m_record), ValuesOf(kEarlier));

        // Exactly one message, captioned with the program's name.
        ASSERT_EQ(m_driver.Messages().size(), messagesBefore + 1);
        // back() needs a non-empty list, which the assertion on the size guarantees.
        EXPECT_EQ(m_driver.Messages().back().caption, "Tintrax");
        EXPECT_EQ(m_driver.Messages().back().text, refusal.message);
        messagesBefore = m_driver.Messages().size();
    }
}

TEST_F(InputDialogTest, TheFirstWrongFieldInExchangeOrderIsReported)
{
    // The exchange reads vertex 1's x, then the light, then the other
    // vertices, then the colour; that order, not the tab order, decides.
    struct TwoWrong {
        // `first` and `second` give the order of typing only; `reported` names the field that must
        // win.
        std::pair<unsigned, QString> first;
        std::pair<unsigned, QString> second;
        unsigned reported;
        const char* message;
    };
    // In each case the field typed second is the one reported, so typing order cannot explain the
    // result. In the last, green's 500 is reported ahead of blue's "abc": each field is checked
    // for format and range before the next one is read. Checking all formats first would have
    // reported blue.
    const TwoWrong cases[] = {
        {{IDC_X2, "abc"}, {IDC_LX, "xyz"}, IDC_LX, kNotANumber},
        {{IDC_LZ, "q"}, {IDC_X1, "q"}, IDC_X1, kNotANumber},
        {{IDC_RED, "150"}, {IDC_Z3, "abc"}, IDC_Z3, kNotANumber},
        {{IDC_BLUE, "abc"}, {IDC_GREEN, "500"}, IDC_GREEN, kNotAPercentage},
    };
    for (const TwoWrong& c : cases) {
        SCOPED_TRACE("reported control " + std::to_string(c.reported));
        const std::size_t messagesBefore = m_driver.Messages().size();
        const AfterRefusal after = RefuseThenCancel({c.first, c.second});
        EXPECT_EQ(after.focused, c.reported);
        ASSERT_EQ(m_driver.Messages().size(), messagesBefore + 1);
        EXPECT_EQ(m_driver.Messages().back().text, c.message);
    }
    EXPECT_EQ(ValuesOf(m_record), ValuesOf(kEarlier));
}

TEST_F(InputDialogTest, OfTwoWrongNeighboursInExchangeOrderTheFirstIsReported)
{
    // The whole exchange order; each field against the next one pins it.
    const unsigned order[] = {IDC_X1, IDC_LX, IDC_LY, IDC_LZ, IDC_X2, IDC_X3, IDC_Y1, IDC_Y2, IDC_Y3, IDC_Z1,
        IDC_Z2, IDC_Z3, IDC_RED, IDC_GREEN, IDC_BLUE};
    // Fifteen fields give fourteen pairs of neighbours. If each field wins over its successor, the
    // pairs link up to the whole order. The bound is written as i + 1 because the body reads
    // order[i + 1].
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        SCOPED_TRACE("controls " + std::to_string(order[i]) + " and " + std::to_string(order[i + 1]));
        const std::size_t messagesBefore = m_driver.Messages().size();
        // The later field is filled first, so that neither typing order nor the last focus can
        // pass for exchange order.
        const AfterRefusal after = RefuseThenCancel({{order[i + 1], "abc"}, {order[i], "abc"}});
        EXPECT_EQ(after.focused, order[i]);
        ASSERT_EQ(m_driver.Messages().size(), messagesBefore + 1);
        // The colours give this message too, since "abc" fails as a number before its range can
        // matter.
        EXPECT_EQ(m_driver.Messages().back().text, kNotANumber);
    }
    EXPECT_EQ(ValuesOf(m_record), ValuesOf(kEarlier));
}

TEST_F(InputDialogTest, AfterARefusalTheCorrectedEntryIsAccepted)
{
    const int result = RunDialog([](CVnosDlg& dialog, QDialog&) {
        TypeInto(dialog, IDC_RED, "150");
        Click(dialog, IDOK);
        // Typed into the same dialog, which the refusal left open. TypeInto clears the field
        // first, so "150" does not remain in front of "50".
        TypeInto(dialog, IDC_RED, "50");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // Exactly one message: the second OK has to pass in silence.
    EXPECT_EQ(MessageTexts(), std::vector<QString>{kNotAPercentage});
    RecordValues expected = kBuiltIn;
    // Index 12 is red: nine coordinates take 0 to 8 and the light takes 9 to 11.
    expected[12] = 50.0;
    EXPECT_EQ(ValuesOf(m_record), expected);
}

TEST_F(InputDialogTest, AcceptsTheBoundsAndWhatTheNumberRuleReads)
{
    struct Accepted {
        unsigned id;
        QString text;
        double InputRecord::*member;
        double value;
    };
    // Both bounds of the percentage range are allowed, spaces around a number are ignored and an
    // exponent is read. "0.0" is accepted although "-0" is refused elsewhere. The long text holds
    // 31 digits and then nine letters, and its value is that of the digits alone. Text after the
    // 31st character therefore does not count, whereas "12abc" is refused.
    const Accepted cases[] = {
        {IDC_RED, "0", &InputRecord::red, 0.0},
        {IDC_BLUE, "100", &InputRecord::blue, 100.0},
        {IDC_GREEN, "99.75", &InputRecord::green, 99.75},
        {IDC_X1, "  12.5  ", &InputRecord::x1, 12.5},
        {IDC_LY, "-1e3", &InputRecord::ly, -1000.0},
        {IDC_Z1, "0.0", &InputRecord::z1, 0.0},
        {IDC_Y1, "1234567890123456789012345678901abcdefghi", &InputRecord::y1, 1234567890123456789012345678901.0},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE("text \"" + c.text.toStdString() + "\"");
        // Puts back the earlier values, so that a match cannot be left over from a previous round.
        m_record = kEarlier;
        const int result = RunDialog([&](CVnosDlg& dialog, QDialog&) {
            TypeInto(dialog, c.id, c.text);
            Click(dialog, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(m_record.*c.member, c.value);
    }
    EXPECT_TRUE(m_driver.Messages().empty());
}

TEST_F(InputDialogTest, TabRunsFromTheButtonsDownTheColumns)
{
    std::vector<unsigned> visited;
    RunDialog([&](CVnosDlg& dialog, QDialog& window) {
        visited.push_back(FocusedId(dialog, window, kAllControls));
        // There are seventeen controls and one Tab for each. With the starting control that makes
        // eighteen entries, the last being the wrap back to OK.
        for (std::size_t i = 0; i < kAllControls.size(); ++i) {
            // The focused widget is looked up anew for every key, because each Tab moves the
            // focus. A stop outside the list would be recorded as 0 and fail the comparison.
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            visited.push_back(FocusedId(dialog, window, kAllControls));
        }
        Click(dialog, IDCANCEL);
    });
    // Back to OK at the end: Tab wraps around.
    std::vector<unsigned> expected(kAllControls);
    expected.push_back(IDOK);
    EXPECT_EQ(visited, expected);
}

// A screen reader names each field by the labels a sighted user reads it
// by: the one on its row to its left and the one above it in its column,
// where there is such a label; no two fields sound the same. What the
// dialog shows stays as it was: the names are for assistive technology.
TEST_F(InputDialogTest, EachFieldIsNamedForScreenReadersByTheLabelsBesideAndAboveIt)
{
    struct Seen {
        unsigned id;
        QString name;
        QStringList besideAndAbove;
    };
    // Filled while the dialog is open and judged after it has closed, so it holds copies of the
    // texts and no pointers to widgets.
    std::vector<Seen> seen;
    QStringList labelTexts;
    RunDialog([&](CVnosDlg& dialog, QDialog& window) {
        const QList<QLabel*> labels = window.findChildren<QLabel*>();
        for (const QLabel* label : labels)
            labelTexts << label->text();
        for (const Field& field : kFields) {
            const QWidget* edit = dialog.GetDlgItem(field.id);
            ASSERT_NE(edit, nullptr);
            const QRect box = edit->geometry();
            // The nearest label on the field's row to its left, and the
            // nearest one above it in its column.
            const QLabel* beside = nullptr;
            const QLabel* above = nullptr;
            for (const QLabel* label : labels) {
                const QRect at = label->geometry();
                // A label is beside the edit when it ends left of it and the two overlap
                // vertically; they need not line up exactly. Among several, the one with the
                // rightmost right edge is nearest.
                if (at.right() < box.left() && at.bottom() >= box.top() && at.top() <= box.bottom()
                    && (beside == nullptr || at.right() > beside->geometry().right()))
                    beside = label;
                // A label is above the edit when it ends higher up and its centre lies within the
                // edit's width. The lowest bottom edge wins.
                if (at.bottom() < box.top() && at.center().x() >= box.left() && at.center().x() <= box.right()
                    && (above == nullptr || at.bottom() > above->geometry().bottom()))
                    above = label;
            }
            // A missing neighbour is left out, so the list holds one or two texts, or none when
            // the field has no label near it, which is reported later.
            QStringList nearby;
            for (const QLabel* label : {beside, above})
                if (label != nullptr)
                    nearby << label->text();
            // The query takes a non-const object, hence the cast. Qt keeps the returned interface
            // in its own cache, so it is not deleted here.
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(edit));
            ASSERT_NE(reader, nullptr);
            seen.push_back({field.id, reader->text(QAccessible::Name), nearby});
        }
        Click(dialog, IDCANCEL);
    });
    // An ASSERT inside the steps leaves only the lambda, not the test. This check stops the test
    // when the list was cut short that way.
    ASSERT_EQ(seen.size(), std::size(kFields));
    QSet<QString> names;
    for (const Seen& field : seen) {
        // A set drops duplicates, so its final size equals the number of fields only if all the
        // names differ.
        names.insert(field.name);
        EXPECT_FALSE(field.name.isEmpty()) << "field " << field.id;
        EXPECT_FALSE(field.besideAndAbove.isEmpty()) << "field " << field.id << " has no label near it";
        for (const QString& label : field.besideAndAbove)
            EXPECT_TRUE(field.name.contains(label)) << "field " << field.id << " is named \""
                                                    << field.name.toStdString() << "\", without \""
                                                    << label.toStdString() << "\"";
        // Made of nothing but the dialog's own words; the longer first, so
        // that the label "Z" does not eat into "% Zelene".
        std::sort(labelTexts.begin(), labelTexts.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
        // remove() takes out every occurrence of a label's text. What is left after all labels may
        // be white space only; a word or punctuation mark found on no label fails the check.
        QString rest = field.name;
        for (const QString& text : labelTexts)
            rest.remove(text);
        EXPECT_TRUE(rest.trimmed().isEmpty()) << field.name.toStdString();
    }
    EXPECT_EQ(names.size(), static_cast<qsizetype>(seen.size())) << "two fields sound the same";
}

}  // namespace
