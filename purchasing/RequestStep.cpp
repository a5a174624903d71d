#include "purchasing/RequestStep.h"

const step::Labels<RequestStep>& requestLabels() {
    static const step::Labels<RequestStep> table = {
        {"LBLPKE", &RequestStep::LBLPKE, &RequestStep::pke},
        {"LBLnScpra", &RequestStep::LBLnScpra, &RequestStep::nScpra},
        {"LBLIDtSCPRA", &RequestStep::LBLIDtSCPRA, &RequestStep::tipo},
        {"LBLCODESTQ", &RequestStep::LBLCODESTQ, &RequestStep::estoque},
        {"LBLDOE", &RequestStep::LBLDOE, &RequestStep::depto},
        {"CMBSTATUSSCPRA", &RequestStep::CMBSTATUSSCPRA},
        {"TXTJUSTIFICATIVA", &RequestStep::TXTJUSTIFICATIVA},
        {"LBLSPK_NEW", &RequestStep::LBLSPK_NEW, &RequestStep::spkNew},
        {"LBLSPK", &RequestStep::LBLSPK, &RequestStep::spk},
        {"LBLCODPROD", &RequestStep::LBLCODPROD, &RequestStep::codprod},
        {"LBLITEM", &RequestStep::LBLITEM, &RequestStep::item},
        {"TXTQTDENOVA", &RequestStep::TXTQTDENOVA, &RequestStep::qtde},
        {"CMBSTATUS_ITEM", &RequestStep::CMBSTATUS_ITEM},
        {"LBLTIPOSCPRA", &RequestStep::LBLTIPOSCPRA},
        {"LBLCOMPRADOR", &RequestStep::LBLCOMPRADOR},
        {"LBLDEPARTAMENTO", &RequestStep::LBLDEPARTAMENTO},
        {"LBLFC_DT_HR_EM_SCPRA", &RequestStep::LBLFC_DT_HR_EM_SCPRA},
    };
    return table;
}
