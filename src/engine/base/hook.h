// A call that goes up the order of the folders. The lower folder declares it; wiring.cpp sets it.
#pragma once

namespace mirabolt {

template <class Signature>
class Hook;

// A hook that is not set does nothing and answers with a zero value, so each folder also runs alone.
template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    void set(Result (*target)(Args...)) { target_ = target; }

    Result operator()(Args... args) const { return target_ != nullptr ? target_(args...) : Result(); }

private:
    Result (*target_)(Args...) = nullptr;
};

}  // namespace mirabolt
