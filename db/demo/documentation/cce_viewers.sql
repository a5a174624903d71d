-- @database VANTORIS_DOC

-- The received CT-e viewer (form 687) and the correction-letter screen (form 688) with its
-- consultation steps. Its "NFe" row only lists the step: the text answers the NF-e step's code
-- 879, which offers the document buttons; the NFC-e, NFS-e and correction-letter steps are not
-- available in this version.
INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES
 (687, 'FISCAL_SUBFRMCTe_TERCERO_DETALHE', 15, 'E'), (688, 'FISCAL_FRMCCe_DETALHE', 15, 'E');
INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES
 (68701, 'DETALHE CTe TERCEIRO', 687, 15, 'E'), (68801, 'DETALHE CCe', 688, 15, 'E');
INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES
 (68811, 'NFe', 68801, 'E'), (68812, 'NFCe', 68801, 'E'), (68813, 'NFSe', 68801, 'E'), (68814, 'CCENFe', 68801, 'E'),
 (68815, 'PRENOTA FISCAL', 68801, 'E');
