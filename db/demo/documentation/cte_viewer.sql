-- @database VANTORIS_DOC

-- The own CT-e viewer (form 686) and its consultation steps: the NF-e step (879) offers the
-- document buttons; the NFC-e, NFS-e and correction-letter steps are not available in this version.
INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES (686, 'FISCAL_FRMCTe_PROPRIO_DETALHE', 15, 'E');
INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES (68601, 'DETALHE CTe PROPRIO', 686, 15, 'E');
INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES
 (879, 'NFe', 68601, 'E'), (68602, 'NFCe', 68601, 'E'), (68603, 'NFSe', 68601, 'E'), (68604, 'CCENFe', 68601, 'E'),
 (68605, 'PRENOTA FISCAL', 68601, 'E');
