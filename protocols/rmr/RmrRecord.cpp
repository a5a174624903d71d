#include "protocols/rmr/RmrRecord.h"

const step::Labels<RmrRecord>& rmrLabels() {
    using R = RmrRecord;
    static const step::Labels<R> table = {
        {"LBLCUS", &R::LBLCUS, &R::cus},
        {"LBLPKE", &R::LBLPKE, &R::pke},
        {"LBLPRC", &R::LBLPRC},
        {"LBLSPK", &R::LBLSPK, &R::spk},
        {"LBLSPK_NEW", &R::LBLSPK_NEW},
        {"LBLRMR", &R::LBLRMR, &R::rmr},
        {"LBLIDtRMR", &R::LBLIDtRMR, &R::tipoRmr},
        {"LBLTIPO_RMR", &R::LBLTIPO_RMR},
        {"LBLTIPO_RMERC", &R::LBLTIPO_RMERC},
        {"LBLQTDEITENS", &R::LBLQTDEITENS, &R::qtdeItens},
        {"LBLQTDEITENS_SEL", &R::LBLQTDEITENS_SEL},
        {"LBLFC_DT_HR_EM_RMR", &R::LBLFC_DT_HR_EM_RMR},
        {"LBLNR_FISCAL", &R::LBLNR_FISCAL},
        {"LBLIDF_EM", &R::LBLIDF_EM},
        {"LBLNR_NFE", &R::LBLNR_NFE},
        {"LBLDT_NFE", &R::LBLDT_NFE},
        {"LBLIDtRS", &R::LBLIDtRS},
        {"LBLCRS", &R::LBLCRS},
        {"LBLCMZ", &R::LBLCMZ},
        {"LBLEMITENTE", &R::LBLEMITENTE},
        {"LBLDESTINATARIO", &R::LBLDESTINATARIO},
        {"LBLTE", &R::LBLTE, &R::te},
        {"LBLnDevMerc", &R::LBLnDevMerc},
        {"LBLnENVIO", &R::LBLnENVIO, &R::nEnvio},
        {"LBLdPSS", &R::LBLdPSS},
        {"LBLcDepto", &R::LBLcDepto},
        {"LBLcSetor", &R::LBLcSetor},
        {"LBLIDtENTREGA", &R::LBLIDtENTREGA},
        {"LBLIDtENVIO", &R::LBLIDtENVIO},
        {"LBLFC_DT_HR_ENVIO", &R::LBLFC_DT_HR_ENVIO},
        {"LBLSIT_LDP", &R::LBLSIT_LDP},
        {"LBLFC_DT_HR_EM_LDP", &R::LBLFC_DT_HR_EM_LDP},
        {"LBLsRNCP", &R::LBLsRNCP},
        {"LBLFC_DT_HR_RNCP", &R::LBLFC_DT_HR_RNCP},
        {"LBLSIT_RNCP", &R::LBLSIT_RNCP},
        {"LBLFC_DT_HR_LNCP", &R::LBLFC_DT_HR_LNCP},
    };
    return table;
}
