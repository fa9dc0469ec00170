// The run time's exit procedure: one slot; a handler that installs itself keeps
// the previous one and puts it back when it runs, so that the chain unwinds.
#pragma once

namespace pc {

class Machine;

struct ExitProcedure {
    void (*procedure)(Machine&, void*) = nullptr;
    void* context = nullptr;
    explicit operator bool() const { return procedure != nullptr; }
    bool operator==(const ExitProcedure&) const = default;
};

class ExitChain {
public:
    ExitProcedure Procedure() const { return procedure_; }
    void SetProcedure(ExitProcedure procedure) { procedure_ = procedure; }
    // Runs the exit procedures until none is left.
    void Run(Machine& machine);

private:
    ExitProcedure procedure_;
};

}  // namespace pc
