/*
 * Runs the branching and looping statements of the tree. Each returns a Flow: Normal to go on, or
 * an exit that passes outward until its own statement takes it. A For loop takes ExitFor and a Do
 * loop takes ExitDo; anything else goes back to the caller. The loops call Tick as they turn.
 */
#include "platform/script/ArrayValues.h"
#include "platform/script/Conversions.h"
#include "platform/script/Interpreter.h"
#include "platform/script/Object.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/VariantNumbers.h"

namespace script {

Interpreter::Flow Interpreter::ExecuteIf(const IfStmt& statement, Frame& frame) {
  // Conditions are evaluated in order and only until one holds; the else body runs when none does.
  for (const IfStmt::Branch& branch : statement.branches)
    if (IsTrue(EvaluateOperand(*branch.condition, frame))) return ExecuteBlock(branch.body, frame);
  return ExecuteBlock(statement.elseBody, frame);
}

Interpreter::Flow Interpreter::ExecuteSelect(const SelectStmt& statement, Frame& frame) {
  // The subject is evaluated once. The first matching test, in any clause, chooses that clause,
  // and later tests are not evaluated.
  const Value subject = EvaluateOperand(*statement.subject, frame);
  for (const SelectStmt::Clause& clause : statement.clauses)
    for (const CaseTest& test : clause.tests)
      if (CaseMatches(subject, test, frame)) return ExecuteBlock(clause.body, frame);
  return ExecuteBlock(statement.elseBody, frame);
}

// A Null subject or value matches nothing.
bool Interpreter::CaseMatches(const Value& subject, const CaseTest& test, Frame& frame) {
  const Value value = EvaluateOperand(*test.value, frame);
  switch (test.kind) {
    case CaseTest::Kind::Equal: return IsTrue(Compare(BinaryOperator::Equal, subject, value));
    case CaseTest::Kind::Comparison: return IsTrue(Compare(test.comparison, subject, value));
    case CaseTest::Kind::Range:
      // The range end is evaluated only when the subject reaches the start: Case 3 To 5 with
      // subject 2 never evaluates the 5.
      return IsTrue(Compare(BinaryOperator::GreaterEqual, subject, value)) &&
             IsTrue(Compare(BinaryOperator::LessEqual, subject, EvaluateOperand(*test.rangeEnd, frame)));
  }
  return false;
}

// The start, limit and step are read once; the counter is read back each
// turn, so a body that changes it changes the loop, as in VBScript. A step
// of 0 never ends (the continue check still can).
Interpreter::Flow Interpreter::ExecuteForNext(const ForNextStmt& statement, Frame& frame) {
  Value start = EvaluateOperand(*statement.start, frame);
  const double end = ToDouble(EvaluateOperand(*statement.end, frame));
  const Value step = statement.step ? EvaluateOperand(*statement.step, frame) : Value::Integer(1);
  const double stepNumber = ToDouble(step);
  // A text start is stored as the Double it reads as, so the counter holds a number from the first
  // turn: "3" becomes 3.
  if (start.IsString()) start = Value::Double(ToDouble(start));
  Value& counter = Variable(*statement.counter, frame);
  Store(counter, std::move(start));
  for (;;) {
    const double current = IsNumberLike(counter) ? NumberOf(counter) : ToDouble(counter);
    // A negative step counts down: For i = 5 To 1 Step -2 runs with 5, 3 and 1, and then -1 < 1
    // ends the loop.
    if (stepNumber >= 0 ? current > end : current < end) break;
    const Flow flow = ExecuteBlock(statement.body, frame);
    if (flow == Flow::ExitFor) break;
    if (flow != Flow::Normal) return flow;
    Tick();
    counter = Add(counter, step);
  }
  return Flow::Normal;
}

// For Each walks the elements an array held when the loop began, or the
// items of a collection object.
Interpreter::Flow Interpreter::ExecuteForEach(const ForEachStmt& statement, Frame& frame) {
  const Value collection = Evaluate(*statement.collection, frame);
  std::vector<Value> items;
  // The elements are copied before the first turn, so a body that assigns to the array does not
  // change the items walked.
  if (collection.IsArray()) items = collection.ArrayRef()->Elements();
  else if (collection.IsObject()) items = ObjectOf(collection, QString())->Items();
  else throw RuntimeError(errors::kNotEnumerable);
  Value& element = Variable(*statement.element, frame);
  for (Value& item : items) {
    Tick();
    Store(element, std::move(item));
    const Flow flow = ExecuteBlock(statement.body, frame);
    if (flow == Flow::ExitFor) break;
    if (flow != Flow::Normal) return flow;
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecuteDo(const DoStmt& statement, Frame& frame) {
  const auto holds = [&] { return IsTrue(EvaluateOperand(*statement.condition, frame)); };
  for (;;) {
    Tick();
    // With test None only an exit leaves the loop. The Before tests run ahead of the body on each
    // turn and the After tests only after it, so an After loop runs its body at least once.
    if (statement.test == LoopTest::WhileBefore && !holds()) break;
    if (statement.test == LoopTest::UntilBefore && holds()) break;
    const Flow flow = ExecuteBlock(statement.body, frame);
    // A While...Wend does not take ExitDo but returns it, so an Exit Do inside it leaves the
    // enclosing Do loop.
    if (flow == Flow::ExitDo && !statement.isWhileWend) break;
    if (flow != Flow::Normal) return flow;
    if (statement.test == LoopTest::WhileAfter && !holds()) break;
    if (statement.test == LoopTest::UntilAfter && holds()) break;
  }
  return Flow::Normal;
}

}  // namespace script
