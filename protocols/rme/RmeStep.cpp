#include "protocols/rme/RmeStep.h"

const step::Labels<RmeStep>& rmeLabels() {
    static const step::Labels<RmeStep> table = {
        {"LBLPKE", &RmeStep::LBLPKE, &RmeStep::pke},
        {"LBLRME", &RmeStep::LBLRME, &RmeStep::rme},
        {"LBLSPK", &RmeStep::LBLSPK, &RmeStep::spk},
        {"LBLIDtRME", &RmeStep::LBLIDtRME, &RmeStep::tipoRme},
        {"LBLIDtPSS", &RmeStep::LBLIDtPSS},
        {"LBLIDtENVIO", &RmeStep::LBLIDtENVIO},
        {"LBLIDtENTREGA", &RmeStep::LBLIDtENTREGA},
        {"LBLdPSS", &RmeStep::LBLdPSS},
        {"LBLcDepto", &RmeStep::LBLcDepto},
        {"LBLcSetor", &RmeStep::LBLcSetor},
        {"LBLSIT_RPP", &RmeStep::LBLSIT_RPP},
        {"LBLSIT_LDP", &RmeStep::LBLSIT_LDP},
        {"LBLsRNCP", &RmeStep::LBLsRNCP},
        {"LBLSIT_RNCP", &RmeStep::LBLSIT_RNCP},
        {"LBLRSTR_RI", &RmeStep::LBLRSTR_RI},
        {"LBLGAR", &RmeStep::LBLGAR},
        {"LBLSITITEM", &RmeStep::LBLSITITEM},
        {"LBLCES", &RmeStep::LBLCES},
        {"LBLIDtRS", &RmeStep::LBLIDtRS},
        {"LBLCRS", &RmeStep::LBLCRS},
        {"LBLIDcRS", &RmeStep::LBLIDcRS},
        {"LBLIDEstq", &RmeStep::LBLIDEstq},
    };
    return table;
}
