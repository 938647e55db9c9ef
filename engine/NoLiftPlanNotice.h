#pragma once
// The notice that a pattern file holds no lift plan: shown modally in the weaver's
// language, returns when the weaver has closed it.

namespace tissage {

class NoLiftPlanNotice {
public:
    virtual ~NoLiftPlanNotice() = default;
    virtual void AfficherMessageSansPlanDeLevee() = 0;
};

} // namespace tissage
